/*
 * Gives the bonus-end panel its model and draws it once at registration, so a total already held
 * shows without waiting for the next update.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusEndMediator.h"

#include "games/slots/SlotEvent.h"

namespace quorva::games::slots {

void MobileSlotBonusEndMediator::inject(ioc::Injector& injector) {
    slotBonusModel = injector.tryGet<ISlotBonusModel>();
}

void MobileSlotBonusEndMediator::onRegister() {
    view().slotBonusModel = slotBonusModel;
    view().UpdateView();
    listen(dispatcher(), ioc::EventKeyView(SlotBonusModel::UPDATE),
           [this] { view().UpdateView(); });
}

}  // namespace quorva::games::slots
