/*
 * Passes the models to the in-game gift layer, then sends both gift events, quick and stay, to the
 * same ShowGift.
 */
#include "games/texas/views/extras/MobileTexasQuickGiftMediator.h"

#include "common/gifts/GiftInGameEvent.h"

namespace quorva::games::texas {

void MobileTexasQuickGiftMediator::onRegister() {
    auto& v = view();
    v.ManagerPlayerModel = managerPlayerModel;
    v.RoomSoundModel = roomSoundModel;
    v.SpineModel = spineModel;
    v.settingModel = settingModel;
    v.sprites = sprites;
    v.Init();
    for (const auto name :
         {common::GiftInGameEvent::GiftQuick, common::GiftInGameEvent::GiftStay}) {
        // One handler serves both names because the view tells a stay gift by the action's
        // GiftType, not by the event name.
        listen(dispatcher(), ioc::EventKeyView(name),
               [this](const ioc::Event& e) { view().ShowGift(e); });
    }
}

}  // namespace quorva::games::texas
