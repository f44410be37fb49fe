/*
 * Wraps a table-driven state machine and announces its entries on the dispatcher. StateFire logs
 * and fires; a trigger with a row for the current state reaches Entered, and one without goes to
 * the handler that only logs it.
 */
#include "account/uploader/UploaderStateMachine.h"

#include "platform/log/Log.h"

namespace quorva::account {

UploaderStateMachine::UploaderStateMachine()
    : states_(std::make_shared<UploaderMachine>(UploaderStates::initialize)) {
    using S = UploaderStates;
    using T = UploaderTrigger;
    using Row = fsm::Row<UploaderStateMachine, S, T>;
    // Source and destination are the same state, yet the row is needed: without it,
    // state_initialize would count as unhandled and Entered would not run.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &UploaderStateMachine::Entered},
    };
    states_->addRows(kRows, *this);
    states_->onUnhandledTrigger([](S state, T trigger) {
        log::info("UploaderStateMachine OnUnhandledTrigger CurrentState:: " + fsm::describe(state) +
                  " trigger:: " + fsm::describe(trigger) + " state:: " + fsm::describe(state));
    });
}

void UploaderStateMachine::StateFire(UploaderTrigger trigger) {
    log::info("UploaderStateMachine StateFire:: " + fsm::describe(trigger) + " " +
              fsm::describe(states_->state()));
    states_->fire(trigger);
}

void UploaderStateMachine::Entered(
    const fsm::Transition<UploaderStates, UploaderTrigger>& transition) {
    log::info("UploaderStateMachine Entered:: " + fsm::describe(transition.destination));
    // The dispatcher arrives through inject, after construction. A machine fired before that still
    // makes its transition but announces nothing.
    if (!Dispatcher) {
        return;
    }
    Dispatcher->dispatch("action_state_change", transition.destination);
    Dispatcher->dispatch(fsm::enumName(UploaderTrigger::state_initialize));
}

}  // namespace quorva::account
