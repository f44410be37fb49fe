#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceGameView.h"
#include "games/dice/models/IDiceDealerModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The desktop table's mediator: its clicks become the room's bare codes 100,
// 101, 102, "show_buyin" and "action_switch_bet_move_mode"; the room's
// user, state, bet, move, win and error events redraw the view. No state.
class DiceGameMediator : public ioc::MediatorFor<DiceGameView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceItemModel> DiceItemModel;
    std::shared_ptr<IDiceDealerModel> dealerModel;
    std::shared_ptr<IDiceMessageModel> messageModel;
    std::shared_ptr<IDiceWinModel> winItemModel;
};

}  // namespace quorva::games::dice
