/*
 * Converts a gift event of the server into the common gift action and raises it under the event
 * name the action itself supplies. No model is read or changed.
 */
#include "games/texas/handlers/events/TexasGiftInGameEventHandler.h"

#include "common/gifts/ConvertUseGiftAction.h"
#include "protocol/texas/TexasGiftItems.h"

namespace quorva::games::texas {

void TexasGiftInGameEventHandler::Handle(const protocol::Event& pushed) {
    log::info("GiftInGameEventHandler:: EventCode:: " + std::to_string(pushed.Code()));
    const auto gift = payload<protocol::texas::UseGiftAction>(
        pushed, protocol::texas::TexasParameterKey::GiftAction, name());
    if (!gift) {
        return;
    }
    if (!gift->Gift) {
        log::error("TexasGiftInGameEventHandler:: dropped a gift event without its gift");
        return;
    }
    common::ConvertUseGiftAction action;
    action.GiftId = gift->Gift->GiftID.value_or("");
    // The kind is carried over by its number, so both enums must give the same kinds the same
    // values.
    action.GiftType = static_cast<common::ConvertUseGiftAction::ConvertGiftType>(
        static_cast<std::int32_t>(gift->Gift->GiftType));
    action.SenderUserKey = gift->senderUserKey.value_or("");
    if (gift->receivers) {
        action.Receivers =
            std::make_shared<common::ConvertUseGiftAction::UserKeys>(*gift->receivers);
    }
    // A kind without an event name gives an empty result, and nothing is raised.
    if (const auto event = action.eventName()) {
        dispatcher().dispatch(ioc::Key<common::ConvertUseGiftAction>(*event), action);
    }
}

}  // namespace quorva::games::texas
