/*
 * Handles the two buy-in operations, each through one Execute that serves both directions. A
 * server reply is handled first, a pushed server event is ignored, and whatever remains is a local
 * event. For a local event the request handler answers from the bank model without sending
 * anything, while RoomBuyInHandler sends the amount to the server.
 */
#include "common/rooms/RoomBuyInHandlers.h"

#include "common/rooms/RoomEvent.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::common {
namespace {

using Key = protocol::ParameterKey;

}  // namespace

void RoomBuyInRequestHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("RoomBuyInRequestHandler:: error " + debugMessage(*reply));
            return;
        }
        const auto bank =
            read<protocol::BankItem>(*reply, Key::RoomBankItem, "RoomBuyInRequestHandler");
        if (!bank) {
            return;
        }
        // The model is updated before the event goes out, so a listener that reads the bank model
        // sees the same bank as the event carries.
        bankModel->UpdateItem(bank);
        dispatcher().dispatch(RoomEvent::BUYIN_REQUEST_SUCCESS, *bank);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    log::info("RoomBuyInRequestHandler send::" + (amount ? std::to_string(*amount) : "") + " " +
              std::to_string(roomItem ? roomItem->RoomType : 0));
    // No request is sent on this path: the screen gets the bank as last stored.
    dispatcher().dispatch(RoomEvent::BUYIN_REQUEST_SUCCESS, bankModel->BankItem());
}

void RoomBuyInHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("RoomBuyInHandler:: error " + debugMessage(*reply));
            return;
        }
        const auto& p = *reply->Parameters();
        const auto user = protocol::readJson<protocol::UserItem>(p, 66);
        log::info("RoomBuyInHandler:: " + protocol::readText(p, 64).value_or("") + " amount " +
                  protocol::readText(p, 68).value_or("") + " " +
                  (user && user->UserName ? *user->UserName : "") + " " +
                  log::maskedKey(user && user->UserKey ? *user->UserKey : "") + " credit " +
                  protocol::readText(p, 72).value_or(""));
        return;
    }
    // Must come before the amount is read, since a pushed event is not a local request and must
    // not lead to a send.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    // A missing amount stops here, so a request without a value is not sent. Zero is still an
    // amount and passes.
    if (!amount) {
        log::error("RoomBuyInHandler:: needs the amount");
        return;
    }
    send(roomRequest(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomBuyIn))
             .put(Key::BuyInAmount, static_cast<std::int64_t>(*amount))
             .build());
}

}  // namespace quorva::common
