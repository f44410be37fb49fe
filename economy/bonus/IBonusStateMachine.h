#pragma once

#include <memory>

#include "economy/bonus/BonusStates.h"
#include "platform/fsm/StateMachine.h"

namespace quorva::economy {

using BonusMachine = fsm::StateMachine<BonusStates, BonusTrigger>;

// The bonus module's machine; a trigger the current state does not permit is dropped.
class IBonusStateMachine {
  public:
    virtual ~IBonusStateMachine() = default;
    virtual BonusMachine& States() = 0;
    virtual void States(std::shared_ptr<BonusMachine> machine) = 0;
    virtual void StateFire(BonusTrigger trigger) = 0;
};

}  // namespace quorva::economy
