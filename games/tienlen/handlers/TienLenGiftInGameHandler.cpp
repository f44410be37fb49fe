/*
 * Sends the use of a gift to the server as JSON text. Replies and server events return at once, so
 * only a local dispatch carrying a UseGiftAction gets through to the request.
 */
#include "games/tienlen/handlers/TienLenGiftInGameHandler.h"

#include "platform/net/Value.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::games::tienlen {

void TienLenGiftInGameHandler::Execute() {
    if (response() != nullptr || serverEvent() != nullptr) {
        return;
    }
    const auto* action = event().dataAs<protocol::tienlen::UseGiftAction>();
    if (action == nullptr) {
        log::error("TienLenGiftInGameHandler:: needs a UseGiftAction");
        return;
    }
    log::info("TienLenGiftInGameHandler :: Request");
    // Key 0 is the fixed game type here, not the room's own RoomType, and no sub-code is set.
    auto request =
        tienLenRequest(protocol::tienlen::TienLenOperationCode::GiftInGame, kTienLen, false);
    request.put(static_cast<std::uint8_t>(protocol::tienlen::TienLenParameterKey::GiftAction),
                net::Value(json::write(*action)));
    send(request.build());
}

}  // namespace quorva::games::tienlen
