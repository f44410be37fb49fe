/*
 * Declares the mediator that ties DiceWinView to the dice room's models. The injected pointers are
 * shared with the injector's owner and come from tryGet, so each one may be null and needs a test
 * before use.
 */
#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceWinView.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The win view's mediator: listens to the state and changes nothing.
class DiceWinMediator : public ioc::MediatorFor<DiceWinView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceStateModel> diceModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
};

}  // namespace quorva::games::dice
