/*
 * Sends a buy-in for a given amount and applies the reply: a refusal opens a message and reports
 * the failure, an acceptance updates the bank model. Replies are tested first, then server events,
 * so only a local dispatch reaches the request.
 */
#include "games/texas/handlers/TexasHoldemBuyInHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/net/Value.h"

namespace quorva::games::texas {

void TexasHoldemBuyInHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("-TexasHoldemWithdrawHandler::OnHandleMessage:: DebugMessage::" +
                  debugMessage(*reply) + " ReturnCode::" + std::to_string(reply->ReturnCode()));
        if (!ok(*reply)) {
            common::MessageItem message;
            // The log line above keeps the raw text; the message shown needs the escaped one.
            message.Message = escaped(*reply);
            dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        // Without a readable bank in the reply the balance stays as it was, and no failure is
        // raised.
        if (auto item = bank(*reply, "-TexasHoldemWithdrawHandler")) {
            bankModel->UpdateItem(*item);
        }
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    log::info("-TexasHoldemWithdrawHandler::Request");
    const auto amount = event().number();
    // This tests whether a number is present, not its value: an amount of 0 passes and is sent.
    if (!amount) {
        log::error("-TexasHoldemWithdrawHandler:: needs the amount; nothing sent");
        return;
    }
    auto request = texasRequest(static_cast<std::uint8_t>(protocol::RoomOperationCode::RoomBuyIn),
                                Kind::RoomType, true);
    request.put(protocol::ParameterKey::BuyInAmount, net::Value(*amount));
    send(request.build());
}

}  // namespace quorva::games::texas
