#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/texas/models/ManagerPlayerModel.h"
#include "games/texas/views/extras/MobileTexasShieldView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Gives the shield picker the own hole cards, turns a choice into 111 and
// closes the picker on the reply, on a refusal (with its toast) and when the
// hand leaves the betting rounds.
class MobileTexasShieldMediator : public ioc::MediatorFor<MobileTexasShieldView> {
  public:
    void inject(ioc::Injector& injector) {
        ManagerPlayerModel = injector.tryGet<IManagerPlayerModel>();
        UserModel = injector.tryGet<common::IMainUserModel>();
        tableModel = injector.tryGet<ITexasHoldemTableModel>();
        soundModel = injector.tryGet<common::ISoundModel>();
    }
    void onRegister() override;

    std::shared_ptr<IManagerPlayerModel> ManagerPlayerModel;
    std::shared_ptr<common::IMainUserModel> UserModel;
    std::shared_ptr<ITexasHoldemTableModel> tableModel;
    std::shared_ptr<common::ISoundModel> soundModel;

  private:
    void close();
};

}  // namespace quorva::games::texas
