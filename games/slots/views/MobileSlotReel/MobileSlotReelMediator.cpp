/*
 * Prepares the reel view and keeps its window current. The window, the strips and the win
 * skeletons go in before Init, and the event listeners follow. A new window moves no reel by
 * itself: the view reads it at the next stop or win.
 */
#include "games/slots/views/MobileSlotReel/MobileSlotReelMediator.h"

#include "games/slots/SlotEvent.h"
#include "games/slots/views/MobileSlotReel/SlotSkeletons.h"

namespace quorva::games::slots {

void MobileSlotReelMediator::inject(ioc::Injector& injector) {
    slotStateModel = injector.tryGet<ISlotStateModel>();
    visibleReelModel = injector.tryGet<ISlotVisibleReelModel>();
    reelModel = injector.tryGet<ISlotReelModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
}

void MobileSlotReelMediator::onRegister() {
    auto& v = view();
    if (visibleReelModel) {
        // Has to precede Init, which takes each reel's first stop from this window.
        v.reelVisibleItem = visibleReelModel->ReelVisibleItem();
    }
    v.reelModel = reelModel;
    if (v.winVO) {
        // Data goes in before HideAllSkel, which sets an animation on every skeleton that is
        // valid.
        v.winVO->SetSkeletonData(LoadSlotSkeleton(spineModel.get(), WIN_SKELETON));
        v.winVO->HideAllSkel();
    }
    v.Init();
    v.StateChange(slotStateModel ? slotStateModel->GameState() : 0);
    auto& d = dispatcher();
    listen(d, SlotEvent::STATE_CHANGE,
           [this](const std::int32_t& state) { view().StateChange(state); });
    listen(d, ioc::EventKeyView(SlotVisibleReelModel::UPDATE), [this] {
        if (visibleReelModel) {
            view().reelVisibleItem = visibleReelModel->ReelVisibleItem();
        }
    });
}

}  // namespace quorva::games::slots
