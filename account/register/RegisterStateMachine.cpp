/*
 * Runs the registration flow as a table of permitted moves and announces each entry on the
 * context's dispatcher. A caller fires a trigger, the table picks the new state, and the entry
 * method dispatches the state and, for most rows, the trigger's name, which runs the bound
 * command. That command may fire again, so one call can pass through several states. Triggers that
 * carry data have their own methods, and the value goes unchanged from the caller to the command.
 */
#include "account/register/RegisterStateMachine.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::account {
namespace {

using S = RegisterStates;
using T = RegisterTrigger;

}  // namespace

// Construction only sets the state and dispatches nothing. The first row therefore lets initialize
// re-enter itself: firing state_initialize is what gets its command run.
RegisterStateMachine::RegisterStateMachine()
    : states_(std::make_shared<RegisterMachine>(S::initialize)) {
    using Row = fsm::Row<RegisterStateMachine, S, T>;
    using R = RegisterStateMachine;
    // Each state is entered by the trigger named like it. `StateChanged`
    // announces the state and then names the trigger; `StateShown` only
    // announces it; `Entered` announces it and passes the trigger's value on.
    static const Row kRows[] = {
        {S::initialize, T::state_initialize, S::initialize, &R::StateChanged},
        {S::initialize, T::state_ready, S::ready, &R::StateChanged},
        {S::ready, T::state_forget_password, S::forget_password, &R::StateShown},
        {S::ready, T::state_activation_code, S::activation_code, &R::StateShown},
        {S::ready, T::state_register, S::register_, &R::StateChanged},
        {S::register_, T::state_register_waiting, S::register_waiting,
         &R::Entered<protocol::RegisterItem>},
        {S::register_, T::state_activation_code, S::activation_code, &R::StateShown},
        {S::register_waiting, T::state_register_error, S::register_error, &R::Entered<std::string>},
        {S::register_waiting, T::state_register_success, S::register_success,
         &R::Entered<protocol::UserItem>},
        {S::register_success, T::state_ready, S::ready, &R::StateChanged},
        {S::register_error, T::state_register, S::register_, &R::StateChanged},
        {S::register_error, T::state_ready, S::ready, &R::StateChanged},
        {S::forget_password, T::state_forget_password_waiting, S::forget_password_waiting,
         &R::Entered<std::string>},
        {S::forget_password_waiting, T::state_forget_password_error, S::forget_password_error,
         &R::Entered<std::string>},
        {S::forget_password_waiting, T::state_forget_password_success, S::forget_password_success,
         &R::Entered<std::string>},
        {S::forget_password_success, T::state_ready, S::ready, &R::StateChanged},
        {S::forget_password_error, T::state_forget_password, S::forget_password, &R::StateShown},
        {S::forget_password_error, T::state_ready, S::ready, &R::StateChanged},
        {S::activation_code, T::state_activation_code_waiting, S::activation_code_waiting,
         &R::Entered<std::string>},
        {S::activation_code_waiting, T::state_activation_code_error, S::activation_code_error,
         &R::Entered<std::string>},
        {S::activation_code_waiting, T::state_activation_code_success, S::activation_code_success,
         &R::Entered<std::string>},
        {S::activation_code_success, T::state_ready, S::ready, &R::StateChanged},
        {S::activation_code_error, T::state_activation_code, S::activation_code, &R::StateShown},
        {S::activation_code_error, T::state_ready, S::ready, &R::StateChanged},
        {S::error, T::state_ready, S::ready, &R::StateChanged},
    };
    // The table is static and shared, while the entry methods it names are bound to this instance.
    states_->addRows(kRows, *this);
    // A misplaced trigger ends here instead of moving the flow. A registration reply that arrives
    // when the state is ready, for example, is logged and dropped, because only register_waiting
    // permits it.
    states_->onUnhandledTrigger([](S state, T trigger) {
        log::warning(
            "RegisterStateMachine OnUnhandledTrigger CurrentState:: " + fsm::describe(state) +
            " trigger:: " + fsm::describe(trigger) + " state:: " + fsm::describe(state));
    });
}

// Meant for triggers without a value; those entered through Entered need the typed methods below.
// The log line comes before the fire, so it shows the state being left.
void RegisterStateMachine::StateFire(RegisterTrigger trigger) {
    log::info("RegisterStateMachine StateFire:: " + fsm::describe(trigger) +
              " CurrentState:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

// From register_ this enters register_waiting, and the entry dispatches the item to the command
// that sends the request. From ready it is not permitted, so nothing is sent.
void RegisterStateMachine::RegisterUserWaiting(const protocol::RegisterItem& item) {
    states_->fire(_registerTrigger, item);
}
void RegisterStateMachine::RegisterUserSuccess(const protocol::UserItem& user) {
    states_->fire(_registerSuccessTrigger, user);
}
// The message goes out with register_error; the bound command then fires state_register, so the
// machine is back in register_ and a new attempt is permitted.
void RegisterStateMachine::RegisterUserError(const std::string& message) {
    states_->fire(_registerErrorTrigger, message);
}
void RegisterStateMachine::ForgetPasswordWaiting(const std::string& email) {
    states_->fire(_forgetPaswordWaitingTrigger, email);
}
// Stays in forget_password_success until state_ready is fired, as the bound command does not move
// on.
void RegisterStateMachine::ForgetPasswordSuccess(const std::string& message) {
    states_->fire(_forgetPaswordSuccessTrigger, message);
}
void RegisterStateMachine::ForgetPasswordError(const std::string& message) {
    states_->fire(_forgetPaswordErrorTrigger, message);
}
void RegisterStateMachine::ActivationCodeWaiting(const std::string& email) {
    states_->fire(_activationCodeWaitingTrigger, email);
}
void RegisterStateMachine::ActivationCodeSuccess(const std::string& message) {
    states_->fire(_activationCodeSuccessTrigger, message);
}
// The way back leads to activation_code, so the address can be sent again.
void RegisterStateMachine::ActivationCodeError(const std::string& message) {
    states_->fire(_activationCodeErrorTrigger, message);
}

// Before inject has set the dispatcher, moves still take place but nobody is told.
void RegisterStateMachine::StateShown(const Transition& transition) {
    log::info("RegisterStateMachine StateChanged:: " + fsm::describe(transition.destination));
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(T::action_state_change), transition.destination);
    }
}

// The state is announced before the trigger's name, because the name's command may fire at once.
// On register_success listeners thus hear register_success and then ready; the other order would
// leave them with the older state last.
void RegisterStateMachine::StateChanged(const Transition& transition) {
    StateShown(transition);
    if (Dispatcher) {
        Dispatcher->dispatch(fsm::enumName(transition.trigger));
    }
}

// Arg must be the type the bound command reads from the event: RegisterItem for
// state_register_waiting, a string for the address waits. The definition can stay in this source
// because the rows above are what instantiate it.
template <class Arg>
void RegisterStateMachine::Entered(const Arg& value, const Transition& transition) {
    log::info("RegisterStateMachine Entered:: " + fsm::describe(transition.destination));
    if (!Dispatcher) {
        return;
    }
    // Announced first for the same reason as in StateChanged: the next dispatch can already change
    // the state.
    Dispatcher->dispatch(fsm::enumName(T::action_state_change), transition.destination);
    Dispatcher->dispatch(fsm::enumName(transition.trigger), value);
}

}  // namespace quorva::account
