#pragma once

#include <memory>

#include "account/uploader/IUploaderStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// Starts in initialize, which state_initialize re-enters: the entry logs the
// state, dispatches "action_state_change" with it and then
// "state_initialize" (nothing in the module listens to either). Other
// triggers are logged and ignored.
class UploaderStateMachine : public IUploaderStateMachine {
  public:
    UploaderStateMachine();

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    UploaderMachine& States() override { return *states_; }
    void StateFire(UploaderTrigger trigger) override;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    void Entered(const fsm::Transition<UploaderStates, UploaderTrigger>& transition);

    std::shared_ptr<UploaderMachine> states_;
};

}  // namespace quorva::account
