/*
 * Resets the table for a new game on the push's arrival alone, since its content is not read; the
 * state is set before the clearing.
 */
#include "games/dice/handlers/events/DiceWaitForDealerEventHandler.h"

namespace quorva::games::dice {

void DiceWaitForDealerEventHandler::Handle(const protocol::Event&) {
    log::info("DiceWaitForDealerEventHandler:: new game");
    diceStateModel->GameState(static_cast<std::int32_t>(DiceStateCode::state_wait_for_dealer));
    diceUserModel->Resets();
    diceItemModel->ResetAll();
    diceBetMoveHistoryModel->RemoveAll();
}

}  // namespace quorva::games::dice
