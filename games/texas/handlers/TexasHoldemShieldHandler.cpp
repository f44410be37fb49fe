/*
 * Handles the shield request and its reply in one Execute, told apart by the data the call
 * carries. A ShieldItem is written as JSON into a request and sent; the reply comes back through
 * the same method and is passed on to the dispatcher, GiftModel and bankModel. A server event is
 * ignored.
 */
#include "games/texas/handlers/TexasHoldemShieldHandler.h"

#include "platform/net/Value.h"

namespace quorva::games::texas {
namespace {
constexpr std::string_view kName = "TexasHoldemShieldHandler";
}

void TexasHoldemShieldHandler::Execute() {
    using protocol::texas::TexasParameterKey;
    if (const auto* reply = response()) {
        log::info("TexasHoldemShieldHandler:: Response :: " + debugMessage(*reply));
        if (!ok(*reply)) {
            log::info("TexasHoldemShieldHandler :: Error :: " +
                      std::to_string(reply->ReturnCode()));
            dispatcher().dispatch(SHIELD_ERROR, escaped(*reply));
            return;
        }
        const auto shield =
            payload<protocol::texas::ShieldItem>(*reply, TexasParameterKey::ShieldItem, kName);
        // The bank item is decoded only once the shield is, and both must be present before
        // anything is raised or stored, so a half-readable reply has no effect.
        const auto item = shield ? bank(*reply, kName) : std::nullopt;
        if (!item) {
            return;
        }
        dispatcher().dispatch(SHIELD_SUCCESS, *shield);
        GiftModel->IsActiveShield(true);
        bankModel->UpdateItem(*item);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* shield = event().dataAs<protocol::texas::ShieldItem>();
    if (shield == nullptr) {
        log::error("TexasHoldemShieldHandler:: needs a ShieldItem; nothing sent");
        return;
    }
    log::info("TexasHoldemShieldHandler:: Request");
    auto request =
        texasRequest(static_cast<std::uint8_t>(protocol::texas::TexasOperationCode::UseShield),
                     Kind::TexasHoldem, false);
    request.put(static_cast<std::uint8_t>(TexasParameterKey::ShieldItem),
                net::Value(json::write(*shield)));
    send(request.build());
}

}  // namespace quorva::games::texas
