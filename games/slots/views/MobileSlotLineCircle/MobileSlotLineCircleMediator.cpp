/*
 * Gets two models from the injector: the line table goes on to the view, the other serves only to
 * load the segments' skeleton.
 */
#include "games/slots/views/MobileSlotLineCircle/MobileSlotLineCircleMediator.h"

#include "games/slots/views/MobileSlotReel/SlotSkeletons.h"

namespace quorva::games::slots {

void MobileSlotLineCircleMediator::inject(ioc::Injector& injector) {
    slotLineModel = injector.tryGet<ISlotLineModel>();
    spineModel = injector.tryGet<common::ISpineModel>();
}

void MobileSlotLineCircleMediator::onRegister() {
    auto& v = view();
    v.slotLineModel = slotLineModel;
    // Must come before init, which ends by initializing the segments.
    v.SetSkeletonData(LoadSlotSkeleton(spineModel.get(), LINE_SKELETON));
    v.init();
}

}  // namespace quorva::games::slots
