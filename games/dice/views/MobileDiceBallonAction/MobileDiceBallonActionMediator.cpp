/*
 * Routes the table's bet and move events into the balloon view. Init comes before the listeners,
 * so the box sources are wired when an event arrives.
 */
#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionMediator.h"

#include "games/dice/DiceEvent.h"

namespace quorva::games::dice {

void MobileDiceBallonActionMediator::onRegister() {
    view().Init();
    listen(dispatcher(), DiceEvent::BET_EVENT, [this](const BetItem& bet) { view().OnBet(bet); });
    listen(dispatcher(), DiceEvent::MOVE_EVENT,
           [this](const MoveItem& move) { view().OnMove(move); });
}

}  // namespace quorva::games::dice
