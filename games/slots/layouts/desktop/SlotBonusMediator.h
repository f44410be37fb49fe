#pragma once

#include <memory>

#include "games/slots/layouts/desktop/SlotBonusView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Draws the desktop free-spin panel at once and on each bonus update.
class SlotBonusMediator : public ioc::MediatorFor<SlotBonusView> {
  public:
    void inject(ioc::Injector& injector) { slotBonusModel = injector.tryGet<ISlotBonusModel>(); }
    void onRegister() override;

    std::shared_ptr<ISlotBonusModel> slotBonusModel;
};

}  // namespace quorva::games::slots
