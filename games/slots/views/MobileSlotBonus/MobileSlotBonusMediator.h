#pragma once

#include <memory>

#include "common/models/IMainUserModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotStateModel.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// The free-spin panel's mediator: the start press becomes "start_free_spin"
// on the room (the game screen spins); bonus updates refresh the panel.
class MobileSlotBonusMediator : public ioc::MediatorFor<MobileSlotBonusView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotBonusModel> slotBonusModel;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<ISlotStateModel> slotStateModel;
};

}  // namespace quorva::games::slots
