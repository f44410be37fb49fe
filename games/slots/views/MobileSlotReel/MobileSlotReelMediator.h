#pragma once

#include <memory>

#include "common/models/SpineModel.h"
#include "games/slots/models/SlotReelModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/models/SlotVisibleReelModel.h"
#include "games/slots/views/MobileSlotReel/MobileSlotReelView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The reels' mediator: hands the view the window, the strips and the win
// animations, sets the reels up and follows each new window.
class MobileSlotReelMediator : public ioc::MediatorFor<MobileSlotReelView> {
  public:
    static constexpr const char* WIN_SKELETON = "slot_win";

    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotStateModel> slotStateModel;
    std::shared_ptr<ISlotVisibleReelModel> visibleReelModel;
    std::shared_ptr<ISlotReelModel> reelModel;
    std::shared_ptr<common::ISpineModel> spineModel;
};

}  // namespace quorva::games::slots
