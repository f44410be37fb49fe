/*
 * Supplies the reel view with strips, visible cells and the current state, then forwards later
 * changes of state and visible cells.
 */
#include "games/slots/layouts/desktop/SlotReelMediator.h"

#include "games/slots/SlotEvent.h"

namespace quorva::games::slots {

void SlotReelMediator::inject(ioc::Injector& injector) {
    slotStateModel = injector.tryGet<ISlotStateModel>();
    visibleReelModel = injector.tryGet<ISlotVisibleReelModel>();
    slotReelModel = injector.tryGet<ISlotReelModel>();
}

void SlotReelMediator::onRegister() {
    auto& v = view();
    if (visibleReelModel) {
        v.ReelVisibleItem = visibleReelModel->ReelVisibleItem();
    }
    v.ReelModel = slotReelModel;
    // Init loads the strips from ReelModel, so the model is assigned first; the current state
    // follows because it may start the reels moving.
    v.Init();
    v.StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    auto& d = dispatcher();
    listen(d, SlotEvent::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    listen(d, ioc::EventKeyView(SlotVisibleReelModel::UPDATE), [this] {
        // The view reads its own copy when a reel stops, so each update must replace it.
        if (visibleReelModel) {
            view().ReelVisibleItem = visibleReelModel->ReelVisibleItem();
        }
    });
}

}  // namespace quorva::games::slots
