/*
 * Sends a room buy-in and applies its reply to the player's credit and the bank. One Execute
 * serves both directions: a reply is handled first, a server event is ignored, and anything else
 * counts as a local request whose event number is the amount. A refused or malformed reply ends in
 * BUYIN_FAIL and a good one in HIDE_BUYIN.
 */
#include "videochat/handlers/VideoChatBuyInHandler.h"

#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"

namespace quorva::videochat {

using protocol::videochat::VideoChatKeys;

void VideoChatBuyInHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("VideoChatBuyInHandler:: refused " + std::to_string(reply->ReturnCode()));
            message(debugMessage(*reply));
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        VideoChatDecode decode(*reply, "VideoChatBuyInHandler");
        const auto roomId = decode(VideoChatKeys::RoomId);
        const auto amount = decode(VideoChatKeys::BuyInAmount);
        const auto credit = decode(VideoChatKeys::Credit);
        const auto user = decode(VideoChatKeys::RoomUser);
        const auto bank = decode(VideoChatKeys::Bank);
        // Room, amount and user are read for the log alone, yet a missing one still fails the
        // reply. The dereferences below rely on this check.
        if (decode.dropped()) {
            // The dialog is freed; the credit stays as the server last said.
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        log::info("VideoChatBuyInHandler:: room " + *roomId + " amount " + std::to_string(*amount) +
                  " credit " + std::to_string(*credit) + " " +
                  userText(user->UserName, user->UserKey));
        videoChatUserModel->UpdateCredit(*credit);
        // The bank model is optional; without it the credit is still updated.
        if (bankModel) {
            bankModel->UpdateItem(*bank);
        }
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    if (!amount) {
        log::error("VideoChatBuyInHandler:: needs the amount");
        return;
    }
    auto request = videoChatRequest(protocol::RoomOperationCode::RoomBuyIn);
    put(request, VideoChatKeys::BuyInAmount, static_cast<std::int64_t>(*amount));
    send(request.build());
}

}  // namespace quorva::videochat
