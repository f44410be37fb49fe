/*
 * Gives the free-spin panel its model first, then draws, so a bonus already under way shows
 * without an update.
 */
#include "games/slots/layouts/desktop/SlotBonusMediator.h"

#include "platform/ioc/EventKey.h"

namespace quorva::games::slots {

void SlotBonusMediator::onRegister() {
    view().SlotBonusModel = slotBonusModel;
    view().ViewUpdate();
    listen(dispatcher(), ioc::EventKeyView(SlotBonusModel::UPDATE),
           [this] { view().ViewUpdate(); });
}

}  // namespace quorva::games::slots
