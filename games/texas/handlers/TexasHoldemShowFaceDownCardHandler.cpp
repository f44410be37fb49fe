/*
 * Sends a peek request made from a FaceDownCardInfo and handles its reply in the same Execute,
 * which looks for a reply first, then a server event, then the request data. An accepted reply
 * goes on to accepted(), which feeds the extension model, the listeners of UPDATE and the bank.
 */
#include "games/texas/handlers/TexasHoldemShowFaceDownCardHandler.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/net/Value.h"

namespace quorva::games::texas {
namespace {
constexpr std::string_view kName = "TexasHoldemShowFaceDownCard";
}

void TexasHoldemShowFaceDownCardHandler::Execute() {
    using protocol::texas::TexasParameterKey;
    if (const auto* reply = response()) {
        log::info("TexasHoldemShowFaceDownCard:: Response");
        if (!ok(*reply)) {
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, escaped(*reply));
            dispatcher().dispatch(common::PrefabEvent::REMOVE,
                                  std::string(common::GameViewModel::TexasEyePrefab));
            log::info("TexasHoldemShowFaceDownCard:: Response:: Error::" + debugMessage(*reply));
            return;
        }
        accepted(*reply);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* peek = event().dataAs<protocol::texas::FaceDownCardInfo>();
    if (peek == nullptr) {
        log::error("TexasHoldemShowFaceDownCard:: needs a FaceDownCardInfo; nothing sent");
        return;
    }
    log::info("TexasHoldemShowFaceDownCard:: Request");
    auto request = texasRequest(
        static_cast<std::uint8_t>(protocol::texas::TexasOperationCode::ShowFaceDownCard),
        Kind::TexasHoldem, false);
    request.put(static_cast<std::uint8_t>(TexasParameterKey::FaceDownCardInfo),
                net::Value(json::write(*peek)));
    send(request.build());
}

void TexasHoldemShowFaceDownCardHandler::accepted(const protocol::Response& reply) {
    const auto card = payload<protocol::texas::FaceDownCardInfo>(
        reply, protocol::texas::TexasParameterKey::FaceDownCardInfo, kName);
    // Card and bank item are both decoded before any change; if either is missing, no peek is
    // noted and UPDATE is not raised.
    const auto item = card ? bank(reply, kName) : std::nullopt;
    if (!item) {
        return;
    }
    // A player who has left gives no seat: the note is skipped, but the card is still raised and
    // the bank updated. The list is edited as a copy, so it has to be set back to take effect.
    if (const auto seat = managerPlayerModel->GetPlayer(card->playerKey.value_or(""))) {
        auto peeked = texasExtensionModel->ListAlreadyPeekCard();
        peeked.push_back(seat->UserKey());
        texasExtensionModel->ListAlreadyPeekCard(std::move(peeked));
    }
    dispatcher().dispatch(UPDATE, *card);
    bankModel->UpdateItem(*item);
}

}  // namespace quorva::games::texas
