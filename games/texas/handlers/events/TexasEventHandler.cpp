/*
 * Passes a server event to Handle once the entered() hook, the data check and the gate are behind
 * it, in that order.
 */
#include "games/texas/handlers/events/TexasEventHandler.h"

namespace quorva::games::texas {

void TexasEventHandler::Execute() {
    entered();
    const auto* pushed = serverEvent();
    if (pushed == nullptr) {
        log::error(std::string(name()) + ":: NULL");
        return;
    }
    if (gated() && !TableModel->InitComplete()) {
        log::info(std::string(name()) + ":: dropped before the table status");
        return;
    }
    Handle(*pushed);
}

}  // namespace quorva::games::texas
