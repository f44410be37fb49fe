#pragma once

#include <memory>

#include "common/lifecycle/IModuleStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::common {

// Entering state n (0 to 4) dispatches the name of trigger n on the context's
// dispatcher, so the command bound to it does the state's work inside the
// StateFire that entered the state. module_error dispatches nothing; it is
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
    void stateChanged(ModuleStates state);

    std::shared_ptr<ModuleMachine> states_;
};

}  // namespace quorva::common
