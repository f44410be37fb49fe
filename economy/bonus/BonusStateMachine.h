#pragma once

#include <memory>
#include <string_view>

#include "common/context/ContextViewObject.h"
#include "economy/bonus/IBonusStateMachine.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The bonus machine. Entering a state dispatches "action_state_change_bonus"
// with the state, then the name of the trigger the state is named after
// (initialize only when re-entered by state_initialize). A spin that gets
// no reply within SPIN_TIMEOUT_SECONDS takes the spin-error road with
// NO_ANSWER as a toast; the timer runs on the context's component.
class BonusStateMachine : public IBonusStateMachine {
  public:
    static constexpr std::string_view STATE_CHANGE = "action_state_change_bonus";
    static constexpr float SPIN_TIMEOUT_SECONDS = 20.0f;
    static constexpr std::string_view NO_ANSWER = "No answer from server.";

    BonusStateMachine();
    ~BonusStateMachine() override { timeout_.stop(); }
    BonusStateMachine(const BonusStateMachine&) = delete;
    BonusStateMachine& operator=(const BonusStateMachine&) = delete;

    void inject(ioc::Injector& injector);

    BonusMachine& States() override { return *states_; }
    void States(std::shared_ptr<BonusMachine> machine) override { states_ = std::move(machine); }
    void StateFire(BonusTrigger trigger) override;

    // The trigger dispatched on entering the state.
    static BonusTrigger EntryTrigger(BonusStates state);

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;

  private:
    using Transition = BonusMachine::TransitionType;

    void entered(const Transition& transition);
    void noAnswer();

    std::shared_ptr<BonusMachine> states_;
    engine::RoutineHandle timeout_;
};

}  // namespace quorva::economy
