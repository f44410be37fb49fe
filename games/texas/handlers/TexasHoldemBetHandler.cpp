/*
 * Sends the player's bet and deals with its reply. Execute tells its three callers apart in order:
 * a reply, a server event, which it ignores, and a local request carrying the bet.
 */
#include "games/texas/handlers/TexasHoldemBetHandler.h"

#include "common/context/EventNames.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/net/Value.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

void TexasHoldemBetHandler::Execute() {
    using protocol::texas::TexasOperationCode;
    if (const auto* reply = response()) {
        log::info("-TexasHoldemBetHandler::Response");
        // Only a refusal has an effect here; an accepted bet ends without a dispatch.
        if (!ok(*reply)) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, escaped(*reply));
            dispatcher().dispatch(TexasHoldemViewEvent::Response_Bet_Error);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    // The data is checked by type, so a dispatch with anything else is logged and sends nothing.
    const auto* bet = event().dataAs<protocol::texas::TexasBetRequest>();
    if (bet == nullptr) {
        log::error("-TexasHoldemBetHandler:: needs a TexasBetRequest; nothing sent");
        return;
    }
    log::info("-TexasHoldemBetHandler:: REQUEST BET:: Amount: " + std::to_string(bet->amount) +
              "BetType: " + std::to_string(bet->BetType));
    // Key 0 follows the room's own type here, and the sub-code names the Texas kind beside it.
    auto request =
        texasRequest(static_cast<std::uint8_t>(TexasOperationCode::Bet), Kind::RoomType, true);
    request.put(static_cast<std::uint8_t>(protocol::texas::TexasParameterKey::BetRequest),
                net::Value(json::write(*bet)));
    send(request.build());
}

}  // namespace quorva::games::texas
