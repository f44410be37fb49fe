#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/models/SoundModel.h"
#include "economy/bank/IBankGiveModel.h"
#include "economy/bank/IBankStateMachine.h"
#include "economy/bank/views/BankGiveView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// Hands the give dialog its models; its close removes the dialog and its
// send goes to the bank machine, which takes it only while resting in show
// (else the dialog stays open and one line is logged).
class BankGiveMediator : public ioc::MediatorFor<BankGiveView> {
  public:
    void inject(ioc::Injector& injector) {
        bankModel = injector.get<common::IBankModel>();
        bankGiveModel = injector.get<IBankGiveModel>();
        mainUserModel = injector.get<common::IMainUserModel>();
        BSM = injector.get<IBankStateMachine>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<IBankGiveModel> bankGiveModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<IBankStateMachine> BSM;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void OnClose();
    void OnGive(const ioc::Event& e);
};

}  // namespace quorva::economy
