/*
 * Equips the quick gift view and routes room events to it. The models are assigned before the
 * listeners are added, so ShowGift finds them in place. GiftQuick and GiftStay share one handler
 * because the view tells a staying gift by the GiftType in the action.
 */
#include "games/tienlen/views/panels/MobileTienLenQuickGiftMediator.h"

#include "common/gifts/GiftInGameEvent.h"
#include "games/tienlen/TienLenEvent.h"

namespace quorva::games::tienlen {

void MobileTienLenQuickGiftMediator::onRegister() {
    auto& v = view();
    v.Init();
    v.SpineModel = SpineModel;
    v.RoomSoundModel = RoomSoundModel;
    v.sprites = sprites;
    auto& d = dispatcher();
    for (const auto name :
         {common::GiftInGameEvent::GiftQuick, common::GiftInGameEvent::GiftStay}) {
        listen(d, ioc::EventKeyView(name), [this](const ioc::Event& e) { view().ShowGift(e); });
    }
    listen(d, TienLenEvent::Events::TIENLEN_GAME_STATE_CHANGED,
           [this](const std::int32_t& state) { view().GameStateChange(state); });
}

}  // namespace quorva::games::tienlen
