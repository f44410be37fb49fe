/*
 * Replaces both dealers together; if either fails to decode, neither is stored.
 */
#include "games/dice/handlers/events/DiceDealerUpdateEventHandler.h"

namespace quorva::games::dice {

void DiceDealerUpdateEventHandler::Handle(const protocol::Event& pushed) {
    if (const auto both = dealers(pushed, "DiceDealerUpdateEventHandler")) {
        store(*diceDealerModel, *both);
    }
}

}  // namespace quorva::games::dice
