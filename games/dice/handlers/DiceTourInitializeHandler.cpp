/*
 * Sends a tournament's settings to the server when dispatched with them as data; the same Execute
 * later receives the reply.
 */
#include "games/dice/handlers/DiceTourInitializeHandler.h"

namespace quorva::games::dice {

void DiceTourInitializeHandler::Execute() {
    if (const auto* reply = response()) {
        logReply("DiceTourInitializeHandler", *reply);
        return;
    }
    // A server event carries no settings, so it leaves quietly instead of reaching the error
    // below.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* tour = event().dataAs<protocol::dice::DiceTourItem>();
    if (tour == nullptr) {
        log::error("DiceTourInitializeHandler:: needs a DiceTourItem");
        return;
    }
    auto request = diceRequest(protocol::DiceOperationCode::TourInitialize);
    protocol::dice::put(request, protocol::dice::DiceKeys::TourItem, *tour);
    send(request.build());
}

}  // namespace quorva::games::dice
