#pragma once

#include <memory>

#include "games/slots/layouts/desktop/SlotProgressiveView.h"
#include "games/slots/models/SlotProgressiveModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Hands the desktop pools the jackpot model's record; redraws on each update.
class SlotProgressiveMediator : public ioc::MediatorFor<SlotProgressiveView> {
  public:
    void inject(ioc::Injector& injector) {
        slotProgressiveModel = injector.tryGet<ISlotProgressiveModel>();
    }
    void onRegister() override;

    std::shared_ptr<ISlotProgressiveModel> slotProgressiveModel;
};

}  // namespace quorva::games::slots
