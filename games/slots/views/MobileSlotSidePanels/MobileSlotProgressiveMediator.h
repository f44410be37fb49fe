#pragma once

#include <memory>

#include "games/slots/models/SlotProgressiveModel.h"
#include "games/slots/views/MobileSlotSidePanels/MobileSlotProgressiveView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The jackpot strip's mediator: the held pools, their updates and the wins.
class MobileSlotProgressiveMediator : public ioc::MediatorFor<MobileSlotProgressiveView> {
  public:
    void inject(ioc::Injector& injector) {
        slotProgressiveModel = injector.tryGet<ISlotProgressiveModel>();
    }
    void onRegister() override;

    std::shared_ptr<ISlotProgressiveModel> slotProgressiveModel;
};

}  // namespace quorva::games::slots
