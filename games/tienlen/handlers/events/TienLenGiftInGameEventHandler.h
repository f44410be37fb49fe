#pragma once

#include "common/gifts/ConvertUseGiftAction.h"
#include "games/tienlen/handlers/events/TienLenEventHandler.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::games::tienlen {

// 136, payload UseGiftAction (key 116): the gift in game-neutral form under
// "giftquick", "giftstay", "giftvip" or "gifteffect" by its kind; any other
// kind, or a gift without its record, dispatches nothing.
class TienLenGiftInGameEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override {
        log::info("GiftInGameEventHandler:: EventCode:: " + std::to_string(pushed.Code()));
        const auto action =
            payload<protocol::tienlen::UseGiftAction>(pushed, "TienLenGiftInGameEventHandler");
        if (!action || !action->Gift) {
            return;
        }
        common::ConvertUseGiftAction gift;
        gift.GiftId = action->Gift->GiftID.value_or("");
        gift.GiftType = static_cast<common::ConvertUseGiftAction::ConvertGiftType>(
            static_cast<std::int32_t>(action->Gift->GiftType));
        gift.SenderUserKey = action->senderUserKey.value_or("");
        if (action->receivers) {
            gift.Receivers =
                std::make_shared<common::ConvertUseGiftAction::UserKeys>(*action->receivers);
        }
        if (const auto name = gift.eventName()) {
            dispatcher().dispatch(ioc::EventKeyView(*name), std::any(gift));
        }
    }
};

}  // namespace quorva::games::tienlen
