/*
 * Lets commands fire triggers and read or replace a module's state machine without knowing the
 * implementing class, which they get from the context's injector.
 */
#pragma once

#include <memory>

#include "common/lifecycle/ModuleStates.h"
#include "platform/fsm/StateMachine.h"

namespace quorva::common {

using ModuleMachine = fsm::StateMachine<ModuleStates, ModuleTrigger>;

// The life cycle of one module context.
class IModuleStateMachine {
  public:
    virtual ~IModuleStateMachine() = default;

    virtual ModuleMachine& States() = 0;
    virtual void States(std::shared_ptr<ModuleMachine> machine) = 0;
    virtual void StateFire(ModuleTrigger trigger) = 0;
};

}  // namespace quorva::common
