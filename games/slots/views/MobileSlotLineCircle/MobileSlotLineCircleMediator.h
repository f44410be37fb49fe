#pragma once

#include <memory>

#include "common/models/SpineModel.h"
#include "games/slots/models/SlotLineModel.h"
#include "games/slots/views/MobileSlotLineCircle/MobileSlotLineCircleView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The pay-line layer's mediator: the line table and the segment animations,
// then the set-up. It listens to nothing and sends nothing.
class MobileSlotLineCircleMediator : public ioc::MediatorFor<MobileSlotLineCircleView> {
  public:
    static constexpr const char* LINE_SKELETON = "slot_line";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotLineModel> slotLineModel;
    std::shared_ptr<common::ISpineModel> spineModel;
};

}  // namespace quorva::games::slots
