/*
 * Closes betting on the push's arrival alone; its content is not read, so nothing here can reject
 * it.
 */
#include "games/dice/handlers/events/DiceStopEventHandler.h"

namespace quorva::games::dice {

void DiceStopEventHandler::Handle(const protocol::Event&) {
    log::info("DiceStopEventHandler:: betting closed");
    gameClockModel->Stop();
    diceStateModel->GameState(static_cast<std::int32_t>(DiceStateCode::state_stop));
}

}  // namespace quorva::games::dice
