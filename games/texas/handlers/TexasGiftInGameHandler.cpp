/*
 * Handles both directions of the gift operation: Execute looks for a server reply, then for a
 * server event, and otherwise takes the dispatched data as a gift to send as JSON.
 */
#include "games/texas/handlers/TexasGiftInGameHandler.h"

#include "common/gifts/GiftInGameEvent.h"
#include "platform/ioc/EventKey.h"
#include "platform/net/Value.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

void TexasGiftInGameHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("TexasGiftInGameHandler :: Response");
        if (!ok(*reply)) {
            dispatcher().dispatch(ioc::Key<std::string>(common::GiftInGameEvent::GiftError),
                                  escaped(*reply));
            return;
        }
        // An accepted reply without a readable bank leaves the model as it was.
        if (auto item = bank(*reply, "TexasGiftInGameHandler")) {
            bankModel->UpdateItem(*item);
        }
        return;
    }
    // A server event stops here, so its data is never taken for a gift to send.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* gift = event().dataAs<protocol::texas::UseGiftAction>();
    if (gift == nullptr) {
        log::error("TexasGiftInGameHandler :: needs a UseGiftAction; nothing sent");
        return;
    }
    log::info("TexasGiftInGameHandler :: Request");
    // Key 0 is the Texas server kind whatever the room's type, and no sub-code is set, unlike in
    // the bet and buy-in requests.
    auto request =
        texasRequest(static_cast<std::uint8_t>(protocol::texas::TexasOperationCode::UseGift),
                     Kind::TexasHoldem, false);
    request.put(static_cast<std::uint8_t>(protocol::texas::TexasParameterKey::GiftAction),
                net::Value(json::write(*gift)));
    send(request.build());
}

}  // namespace quorva::games::texas
