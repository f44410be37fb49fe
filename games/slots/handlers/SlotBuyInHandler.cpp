/*
 * Buys credit in the room and applies the server's answer. A call with an amount becomes a
 * request; the reply comes back to the same Execute, which either updates the user and bank models
 * and hides the dialog, or sends BUYIN_FAIL. Server events are ignored.
 */
#include "games/slots/handlers/SlotBuyInHandler.h"

#include "common/context/EventNames.h"
#include "common/format/MessageMarkup.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

using protocol::slots::SlotKeys;

void SlotBuyInHandler::Execute() {
    if (const auto* reply = response()) {
        if (reply->ReturnCode() != protocol::RETURN_OK) {
            log::info("SlotBuyInHandler:: refused " + std::to_string(reply->ReturnCode()));
            dispatcher().dispatch(common::MessageEvent::MESSAGE,
                                  common::MessageMarkup::Message(debugMessage(*reply)));
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        SlotDecode decode(*reply, "SlotBuyInHandler");
        // The five values are read first and checked together by one dropped() call; they may be
        // dereferenced after that check and not before.
        const auto roomId = decode(SlotKeys::RoomId);
        const auto amount = decode(SlotKeys::BuyInAmount);
        const auto credit = decode(SlotKeys::Credit);
        const auto user = decode(SlotKeys::RoomUser);
        const auto bank = decode(SlotKeys::Bank);
        if (decode.dropped()) {
            // The dialog is freed; the credit stays as the server last said.
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        log::info("SlotBuyInHandler:: room " + *roomId + " amount " + std::to_string(*amount) +
                  " credit " + std::to_string(*credit) + " " +
                  playerText(user->UserName, user->UserKey));
        // Both models change after the whole reply has been decoded, so a malformed bank item
        // cannot leave a new credit beside an old bank.
        slotUserModel->UpdateCredit(*credit);
        bankModel->UpdateItem(*bank);
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    // A missing amount is told apart from zero: 0 is a number and is sent on.
    if (!amount) {
        log::error("SlotBuyInHandler:: needs the amount");
        return;
    }
    auto request = slotRequest(protocol::RoomOperationCode::RoomBuyIn);
    put(request, SlotKeys::BuyInAmount, static_cast<std::int64_t>(*amount));
    send(request.build());
}

}  // namespace quorva::games::slots
