/*
 * Sends a buy-in for a local dispatch and applies the reply to the table credit and the bank. Each
 * reply ends in either HIDE_BUYIN or BUYIN_FAIL, so the dialog hears of every outcome. A local
 * amount that is refused dispatches neither.
 */
#include "games/dice/handlers/DiceBuyInHandler.h"

#include "common/context/DataItems.h"
#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"

namespace quorva::games::dice {
namespace {
constexpr std::string_view kName = "DiceBuyInHandler";
}

void DiceBuyInHandler::Execute() {
    using protocol::dice::DiceKeys;
    if (const auto* reply = response()) {
        logReply(kName, *reply);
        if (!ok(*reply)) {
            common::MessageItem message;
            message.Message = debugMessage(*reply);
            dispatcher().dispatch(common::MessageEvent::MESSAGE, message);
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        const auto credit = value(*reply, DiceKeys::Credit, kName);
        // The bank is read only once the credit has decoded, so an empty bank stands for a failure
        // of either value. Testing it before any update keeps half an answer from changing one
        // model and not the other.
        const auto bank = credit ? value(*reply, DiceKeys::Bank, kName) : std::nullopt;
        if (!bank) {
            // The bank stays as it was; the dialog's cover goes and the player is told.
            dispatcher().dispatch(common::MessageEvent::QUICK_MESSAGE, std::string(UNREADABLE));
            dispatcher().dispatch(common::RoomEvent::BUYIN_FAIL);
            return;
        }
        diceUserModel->UpdateCredit(*credit);
        bankModel->UpdateItem(*bank);
        dispatcher().dispatch(common::RoomEvent::HIDE_BUYIN);
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto amount = event().number();
    // A missing amount, 0 and negative numbers all stop here, before a request is built.
    if (!amount || *amount <= 0) {
        log::error("DiceBuyInHandler:: needs a positive amount");
        return;
    }
    log::info("DiceBuyInHandler:: buy in " + std::to_string(*amount));
    auto request = diceRequest(protocol::RoomOperationCode::RoomBuyIn);
    protocol::dice::put(request, DiceKeys::BuyInAmount, *amount);
    send(request.build());
}

}  // namespace quorva::games::dice
