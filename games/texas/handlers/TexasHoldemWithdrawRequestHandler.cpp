/*
 * Asks for the buy-in data and, once the reply brings a readable bank item, raises the popup event
 * with it. Without that item the reply ends silently; a server event is ignored and sends nothing.
 */
#include "games/texas/handlers/TexasHoldemWithdrawRequestHandler.h"

#include "games/texas/views/TexasHoldemViewEvent.h"

namespace quorva::games::texas {

void TexasHoldemWithdrawRequestHandler::Execute() {
    if (const auto* reply = response()) {
        if (auto item = bank(*reply, "TexasHoldemWithdrawRequestHandler")) {
            dispatcher().dispatch(TexasHoldemViewEvent::TEXAS_SHOW_BUYIN_POPUP_VIEW, *item);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    send(texasRequest(static_cast<std::uint8_t>(protocol::RoomOperationCode::RoomBuyInRequest),
                      Kind::TexasHoldem, true)
             .build());
}

}  // namespace quorva::games::texas
