/*
 * Passes the pot of a push to the progressive model as a new shared record; a push without a
 * readable pot changes nothing.
 */
#include "games/dice/handlers/events/DiceProgressiveEventHandler.h"

namespace quorva::games::dice {

void DiceProgressiveEventHandler::Handle(const protocol::Event& pushed) {
    if (auto pot =
            value(pushed, protocol::dice::DiceKeys::Progressive, "DiceProgressiveEventHandler")) {
        diceProgressiveModel->UpdateProgressiveItem(
            std::make_shared<DiceProgressiveItem>(std::move(*pot)));
    }
}

}  // namespace quorva::games::dice
