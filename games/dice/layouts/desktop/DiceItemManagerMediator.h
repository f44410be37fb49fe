#pragma once

#include <memory>

#include "games/dice/layouts/desktop/DiceItemManagerView.h"
#include "games/dice/models/IDiceItemModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// The box group's mediator: the room's states, bets, moves and selection
// changes redraw covers, borders and the move source. The bet and move
// history is the room's own instance. No state of its own.
class DiceItemManagerMediator : public ioc::MediatorFor<DiceItemManagerView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<IDiceStateModel> diceStateModel;
    std::shared_ptr<IDiceUserModel> diceUserModel;
    std::shared_ptr<IDiceItemModel> diceItemModel;
    std::shared_ptr<IDiceWinModel> diceWinModel;
    std::shared_ptr<IDiceBetMoveHistoryModel> betMoveModel;
};

}  // namespace quorva::games::dice
