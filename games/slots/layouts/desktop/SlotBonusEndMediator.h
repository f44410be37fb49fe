#pragma once

#include <memory>

#include "games/slots/layouts/desktop/SlotBonusEndView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Draws the desktop bonus end at once and on each bonus update.
class SlotBonusEndMediator : public ioc::MediatorFor<SlotBonusEndView> {
  public:
    void inject(ioc::Injector& injector) { slotBonusModel = injector.tryGet<ISlotBonusModel>(); }
    void onRegister() override;

    std::shared_ptr<ISlotBonusModel> slotBonusModel;
};

}  // namespace quorva::games::slots
