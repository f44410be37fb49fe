#pragma once

#include <memory>

#include "games/slots/layouts/desktop/SlotBonusCardView.h"
#include "games/slots/models/SlotStateModel.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Sends each card press (109); redraws the board on each card update and
// writes each state.
class SlotBonusCardMediator : public ioc::MediatorFor<SlotBonusCardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<ISlotBonusCardModel> slotBonusCardModel;
    std::shared_ptr<ISlotStateModel> slotStateModel;
};

}  // namespace quorva::games::slots
