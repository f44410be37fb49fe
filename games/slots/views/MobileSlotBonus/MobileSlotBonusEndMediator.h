#pragma once

#include <memory>

#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusEndView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The bonus-end panel's mediator: counts again on every bonus update.
class MobileSlotBonusEndMediator : public ioc::MediatorFor<MobileSlotBonusEndView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotBonusModel> slotBonusModel;
};

}  // namespace quorva::games::slots
