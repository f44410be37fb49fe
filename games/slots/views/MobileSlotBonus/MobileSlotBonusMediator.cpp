/*
 * Links the free-spin panel to the room. Its models go in before Init draws from them; later a
 * model update refreshes just the spin count, while the separate view event redraws the whole
 * panel.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusMediator.h"

#include "games/slots/SlotEvent.h"

namespace quorva::games::slots {

void MobileSlotBonusMediator::inject(ioc::Injector& injector) {
    slotBonusModel = injector.tryGet<ISlotBonusModel>();
    mainUserModel = injector.tryGet<common::IMainUserModel>();
    slotModel = injector.tryGet<ISlotModel>();
    slotStateModel = injector.tryGet<ISlotStateModel>();
}

void MobileSlotBonusMediator::onRegister() {
    auto& v = view();
    v.slotBonusModel = slotBonusModel;
    v.slotStateModel = slotStateModel;
    v.slotModel = slotModel;
    v.Init();
    // The view has already dropped presses by spectators, so this passes the event on unchecked.
    listen(v.viewDispatcher(), MobileSlotBonusView::START_FREE_SPIN,
           [this] { dispatcher().dispatch(SlotEvent::START_FREE_SPIN); });
    listen(dispatcher(), ioc::EventKeyView(SlotBonusModel::UPDATE),
           [this] { view().UpdateSpinLeft(); });
    listen(dispatcher(), SlotEvent::UPDATE_BONUS_VIEW, [this] { view().ViewUpdate(); });
}

}  // namespace quorva::games::slots
