/*
 * Declares the link between the win view and its models. inject must run before onRegister, which
 * copies these pointers into the view; a model the injector does not find stays null, and the view
 * checks for that.
 */
#pragma once

#include <memory>

#include "games/dice/views/MobileDiceWin/MobileDiceWinView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Starts a win summary on every "show_win_info" of the context.
class MobileDiceWinMediator : public ioc::MediatorFor<MobileDiceWinView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceMessageModel> diceMsgModel;
    std::shared_ptr<IDiceSettingModel> diceSettingModel;
    std::shared_ptr<IDiceDealerModel> diceDealerModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
};

}  // namespace quorva::games::dice
