#pragma once

#include <memory>

#include "games/slots/layouts/desktop/SlotReelView.h"
#include "games/slots/models/SlotStateModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Hands the desktop reels their strips and windows and passes them each
// state.
class SlotReelMediator : public ioc::MediatorFor<SlotReelView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotStateModel> slotStateModel;
    std::shared_ptr<ISlotVisibleReelModel> visibleReelModel;
    std::shared_ptr<ISlotReelModel> slotReelModel;
};

}  // namespace quorva::games::slots
