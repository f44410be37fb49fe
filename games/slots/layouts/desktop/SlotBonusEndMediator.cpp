/*
 * Hands the view its bonus model before the first draw, as the view reads the model on every
 * redraw.
 */
#include "games/slots/layouts/desktop/SlotBonusEndMediator.h"

#include "platform/ioc/EventKey.h"

namespace quorva::games::slots {

void SlotBonusEndMediator::onRegister() {
    view().SlotBonusModel = slotBonusModel;
    view().ViewUpdate();
    listen(dispatcher(), ioc::EventKeyView(SlotBonusModel::UPDATE),
           [this] { view().ViewUpdate(); });
}

}  // namespace quorva::games::slots
