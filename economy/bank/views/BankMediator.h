#pragma once

#include <memory>

#include "common/crosscontext/IBankModel.h"
#include "common/models/IMainUserModel.h"
#include "common/views/IViewModel.h"
#include "economy/bank/IBankStateMachine.h"
#include "economy/bank/views/BankView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::economy {

// Hands the bank screen the held bank and the player, closes it, follows
// "bank_update", and asks for the bank when it opens (taken only while the
// machine rests in show).
class BankMediator : public ioc::MediatorFor<BankView> {
  public:
    void inject(ioc::Injector& injector) {
        viewModel = injector.tryGet<common::IViewModel>();
        bankModel = injector.get<common::IBankModel>();
        userModel = injector.get<common::IMainUserModel>();
        BSM = injector.get<IBankStateMachine>();
    }
    void onRegister() override;

    std::shared_ptr<common::IViewModel> viewModel;
    std::shared_ptr<common::IBankModel> bankModel;
    std::shared_ptr<common::IMainUserModel> userModel;
    std::shared_ptr<IBankStateMachine> BSM;
};

}  // namespace quorva::economy
