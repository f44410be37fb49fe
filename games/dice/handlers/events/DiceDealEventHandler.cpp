/*
 * Writes the event's code to the log and changes no model.
 */
#include "games/dice/handlers/events/DiceDealEventHandler.h"

namespace quorva::games::dice {

void DiceDealEventHandler::Handle(const protocol::Event& pushed) {
    log::info("DiceDealEventHandler:: event " + std::to_string(pushed.Code()));
}

}  // namespace quorva::games::dice
