#pragma once

#include <memory>

#include "common/lifecycle/IModuleStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// Entering a state (but module_error) dispatches the name of the trigger that
// led in on the context's dispatcher, so the command bound to it does the
// state's work inside the StateFire that entered the state. module_error dispatches nothing; it is
// reached only from load_asset, when the active view variant is unusable.
class ModuleStateMachine : public IModuleStateMachine {
  public:
    ModuleStateMachine();

    void inject(ioc::Injector& injector) { dispatcher = injector.get<ioc::EventDispatcher>(); }

    ModuleMachine& States() override { return *states_; }
    void States(std::shared_ptr<ModuleMachine> machine) override { states_ = std::move(machine); }
    void StateFire(ModuleTrigger trigger) override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;

  private:
    using Transition = ModuleMachine::TransitionType;

    void stateChanged(const Transition& transition);
    void failed(const Transition& transition);

    std::shared_ptr<ModuleMachine> states_;
};

}  // namespace quorva::common
