#pragma once

#include "games/texas/views/mobile/MobileTexasChipView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::texas {

// Sets the chip view up and hands it the room's six chip events.
class MobileTexasPotMediator : public ioc::MediatorFor<MobileTexasChipView> {
  public:
    void onRegister() override;
};

}  // namespace quorva::games::texas
