/*
 * Hands the sound model to the information panel and turns the panel's close event into events for
 * the room. inject has to run before onRegister, which passes on what it fetched. The item to
 * remove is looked up at closing time, not at registration.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotGameInfoMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "games/slots/SlotEvent.h"
#include "games/slots/SlotPrefab.h"
#include "platform/log/Log.h"

namespace quorva::games::slots {

void MobileSlotGameInfoMediator::inject(ioc::Injector& injector) {
    GameViewModel = injector.tryGet<common::IViewModel>();
    roomSoundModel = injector.tryGet<common::ISoundModel>();
}

void MobileSlotGameInfoMediator::onRegister() {
    view().roomSoundModel = roomSoundModel;
    view().init();
    listen(view().viewDispatcher(), MobileSlotGameInfoView::REMOVE_PREFAB_EVENT, [this] {
        // Sent before the item lookup, so the bottom bar and leave button come back even when
        // there is nothing to remove.
        dispatcher().dispatch(SlotEvent::SHOW_ROOM_BOTTOM, true);
        dispatcher().dispatch(SlotEvent::SHOW_ROOM_CLOSE, true);
        auto* item = GameViewModel
                         ? GameViewModel->PrefabItem(std::string(SlotPrefab::SlotInfoPrefab))
                         : nullptr;
        if (item == nullptr) {
            log::warning("MobileSlotGameInfoMediator:: the active view has no SlotInfoPrefab");
            return;
        }
        dispatcher().dispatch(common::PrefabEvent::REMOVE_ITEM, *item);
    });
}

}  // namespace quorva::games::slots
