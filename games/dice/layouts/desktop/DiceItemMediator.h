#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceItemView.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// A desktop box's mediator: its bet click becomes the bare code 100, its move
// click "action_move" with the box, its buy-in click "show_buyin"; the box's
// own "dice_item_N_update" redraws the amount. No state of its own.
class DiceItemMediator : public ioc::MediatorFor<DiceItemView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceStateModel> diceModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
};

}  // namespace quorva::games::dice
