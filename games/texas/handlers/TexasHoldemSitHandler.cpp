/*
 * Sends a sit request made from a TexasSitDown and answers its reply with events only, changing no
 * seat model. Execute tests for a reply, then for a server event, which it ignores, and only then
 * reads the data as a request.
 */
#include "games/texas/handlers/TexasHoldemSitHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/net/Value.h"
#include "protocol/texas/TexasSeatItems.h"

namespace quorva::games::texas {

void TexasHoldemSitHandler::Execute() {
    using protocol::texas::TexasOperationCode;
    if (const auto* reply = response()) {
        log::info("-TexasHoldemSitHandler::Response");
        // This branch does not return: a refusal raises its message and then falls through to
        // Response_SitDown, so that event alone does not tell success from refusal.
        if (!ok(*reply)) {
            common::MessageItem message;
            message.Message = escaped(*reply);
            dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
        }
        dispatcher().dispatch(TexasHoldemViewEvent::Response_SitDown);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* sit = event().dataAs<protocol::texas::TexasSitDown>();
    if (sit == nullptr) {
        log::error("-TexasHoldemSitHandler:: needs a TexasSitDown; nothing sent");
        return;
    }
    log::info("-TexasHoldemSitHandler::Request");
    auto request =
        texasRequest(static_cast<std::uint8_t>(TexasOperationCode::Sit), Kind::TexasHoldem, true);
    request.put(static_cast<std::uint8_t>(protocol::texas::TexasParameterKey::SitDown),
                net::Value(json::write(*sit)));
    send(request.build());
}

}  // namespace quorva::games::texas
