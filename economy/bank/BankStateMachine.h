#pragma once

#include <memory>

#include "common/context/ContextViewObject.h"
#include "economy/bank/IBankStateMachine.h"
#include "platform/engine/Routine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::economy {

// The bank machine: entering a state dispatches the name of the trigger
// that led in (nothing for waiting; transfer passes its TransferItem on). Unpermitted triggers are
// ignored without a trace. A request that gets no answer within REPLY_TIMEOUT_SECONDS takes the
// error road; after a transfer it also removes the waiting overlay and says so in the message box.
// The timer runs on the context's component.
class BankStateMachine : public IBankStateMachine {
  public:
    static constexpr float REPLY_TIMEOUT_SECONDS = 15.0f;
    static constexpr std::string_view NO_ANSWER = "No answer from server.";

    BankStateMachine();
    ~BankStateMachine() override { timeout_.stop(); }
    BankStateMachine(const BankStateMachine&) = delete;
    BankStateMachine& operator=(const BankStateMachine&) = delete;

    void inject(ioc::Injector& injector);

    BankMachine& States() override { return *states_; }
    void States(std::shared_ptr<BankMachine> machine) override { states_ = std::move(machine); }
    void StateFire(BankTrigger trigger) override;
    void Transfer(const protocol::TransferItem& transferItem) override;
    std::optional<BankStates> WaitingFor() const override;

    std::shared_ptr<ioc::EventDispatcher> dispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;

  private:
    using Transition = BankMachine::TransitionType;

    void stateChanged(const Transition& transition);
    void onTransfer(const protocol::TransferItem& item, const Transition& transition);
    void startWaiting(const Transition& transition);
    void noAnswer(BankStates from);

    std::shared_ptr<BankMachine> states_;
    fsm::TriggerWithParameter<BankTrigger, protocol::TransferItem> _transferTrigger{
        BankTrigger::state_transfer};
    engine::RoutineHandle timeout_;
    BankStates waitingFor_ = BankStates::waiting;
};

}  // namespace quorva::economy
