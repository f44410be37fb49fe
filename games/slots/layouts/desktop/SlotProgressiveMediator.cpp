/*
 * Gives the view the jackpot record and draws it at once, so pools already known appear without
 * waiting for the next update.
 */
#include "games/slots/layouts/desktop/SlotProgressiveMediator.h"

#include "platform/ioc/EventKey.h"

namespace quorva::games::slots {

void SlotProgressiveMediator::onRegister() {
    view().ProgressiveItem =
        slotProgressiveModel ? slotProgressiveModel->ProgressiveItem() : nullptr;
    view().ProgressiveUpdate();
    listen(dispatcher(), ioc::EventKeyView(SlotProgressiveModel::UPDATE),
           [this] { view().ProgressiveUpdate(); });
}

}  // namespace quorva::games::slots
