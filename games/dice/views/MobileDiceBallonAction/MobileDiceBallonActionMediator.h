#pragma once

#include "games/dice/views/MobileDiceBallonAction/MobileDiceBallonActionView.h"
#include "platform/ioc/Mediator.h"

namespace quorva::games::dice {

// Every bet and move of the table becomes a balloon over its box.
class MobileDiceBallonActionMediator : public ioc::MediatorFor<MobileDiceBallonActionView> {
  public:
    void onRegister() override;
};

}  // namespace quorva::games::dice
