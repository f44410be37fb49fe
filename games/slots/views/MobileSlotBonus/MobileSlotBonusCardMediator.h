#pragma once

#include <memory>

#include "common/models/SoundModel.h"
#include "common/views/ViewModel.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusCardView.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::slots {

// Hands the cards to the pick-a-card panel, sends each tap as 109 and
// passes the server's card updates on.
class MobileSlotBonusCardMediator : public ioc::MediatorFor<MobileSlotBonusCardView> {
  public:
    void inject(ioc::Injector& injector);
    void onRegister() override;

    std::shared_ptr<ISlotBonusCardModel> slotBonusCardModel;
    std::shared_ptr<ISlotModel> slotModel;
    std::shared_ptr<ISlotUserModel> slotUserModel;
    std::shared_ptr<common::ISoundModel> roomSoundModel;
    std::shared_ptr<common::IViewModel> gameViewModel;
};

}  // namespace quorva::games::slots
