/*
 * Sends the start request, with a default TexasStartGame as its JSON body, when called without a
 * reply or server event. Either of those ends the call at once, so an incoming reply cannot send
 * the request again.
 */
#include "games/texas/handlers/TexasHoldemStartGameHandler.h"

#include "platform/net/Value.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::games::texas {

void TexasHoldemStartGameHandler::Execute() {
    if (response() != nullptr || serverEvent() != nullptr) {
        return;
    }
    log::info("TexasHoldemStartGameHandler::Request");
    auto request =
        texasRequest(static_cast<std::uint8_t>(protocol::texas::TexasOperationCode::StartGame),
                     Kind::RoomType, true);
    request.put(static_cast<std::uint8_t>(protocol::texas::TexasParameterKey::StartGame),
                net::Value(json::write(protocol::texas::TexasStartGame{})));
    send(request.build());
}

}  // namespace quorva::games::texas
