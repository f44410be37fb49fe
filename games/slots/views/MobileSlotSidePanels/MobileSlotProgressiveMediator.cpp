/*
 * Gives the view the pools object held by the model, lets it count to them and wires pool updates
 * and jackpot wins to it; without a model the view gets null and its counters are left alone.
 */
#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveMediator.h"

#include "games/slots/SlotEvent.h"

namespace quorva::games::slots {

void MobileSlotProgressiveMediator::onRegister() {
    // Set before Init, which already reads the pools once.
    view().ProgressiveItem =
        slotProgressiveModel ? slotProgressiveModel->ProgressiveItem() : nullptr;
    view().Init();
    listen(dispatcher(), ioc::EventKeyView(SlotProgressiveModel::UPDATE),
           [this] { view().ProgressiveUpdate(); });
    listen(
        dispatcher(), SlotEvent::PROGRESSIVE_WIN_EVENT,
        [this](const protocol::slots::ProgressiveWinItem& item) { view().ProgressiveWin(item); });
}

}  // namespace quorva::games::slots
