#include "account/register/RegisterStateMachine.h"

#include <initializer_list>
#include <utility>

#include "platform/log/Log.h"

namespace quorva::account {
namespace {

using S = RegisterStates;
using T = RegisterTrigger;

// One row per state: the triggers it permits and where each leads.
struct Row {
    S state;
    std::initializer_list<std::pair<T, S>> permits;
};

const Row kRows[] = {
    {S::initialize, {{T::state_initialize, S::initialize}, {T::state_ready, S::ready}}},
    {S::ready,
     {{T::state_forget_password, S::forget_password},
      {T::state_activation_code, S::activation_code},
      {T::state_register, S::register_}}},
    {S::register_,
     {{T::state_register_waiting, S::register_waiting},
      {T::state_activation_code, S::activation_code}}},
    {S::register_waiting,
     {{T::state_register_error, S::register_error},
      {T::state_register_success, S::register_success}}},
    {S::register_success, {{T::state_ready, S::ready}}},
    {S::register_error, {{T::state_register, S::register_}, {T::state_ready, S::ready}}},
    {S::forget_password, {{T::state_forget_password_waiting, S::forget_password_waiting}}},
    {S::forget_password_waiting,
     {{T::state_forget_password_error, S::forget_password_error},
      {T::state_forget_password_success, S::forget_password_success}}},
    {S::forget_password_success, {{T::state_ready, S::ready}}},
    {S::forget_password_error,
     {{T::state_forget_password, S::forget_password}, {T::state_ready, S::ready}}},
    {S::activation_code, {{T::state_activation_code_waiting, S::activation_code_waiting}}},
    {S::activation_code_waiting,
     {{T::state_activation_code_error, S::activation_code_error},
      {T::state_activation_code_success, S::activation_code_success}}},
    {S::activation_code_success, {{T::state_ready, S::ready}}},
    {S::activation_code_error,
     {{T::state_activation_code, S::activation_code}, {T::state_ready, S::ready}}},
    {S::error, {{T::state_ready, S::ready}}},
};

// The states whose plain entry also announces their own trigger's name.
bool announcesTrigger(S state) {
    return state == S::initialize || state == S::ready || state == S::register_ ||
           state == S::error;
}

T triggerOf(S state) {
    return static_cast<T>(static_cast<int>(state));
}

}  // namespace

RegisterStateMachine::RegisterStateMachine()
    : states_(std::make_shared<RegisterMachine>(S::initialize)) {
    auto& m = *states_;
    for (const auto& row : kRows) {
        auto c = m.configure(row.state);
        for (const auto& [trigger, next] : row.permits) {
            c.permit(trigger, next);
        }
    }
    for (const S plain : {S::initialize, S::ready, S::register_, S::forget_password,
                          S::activation_code, S::error}) {
        m.configure(plain).onEntryFrom(
            triggerOf(plain),
            [this](const RegisterMachine::TransitionType& t) { StateChanged(t.destination); });
    }
    configureWith(S::register_waiting, _registerTrigger);
    configureWith(S::register_success, _registerSuccessTrigger);
    configureWith(S::register_error, _registerErrorTrigger);
    configureWith(S::forget_password_waiting, _forgetPaswordWaitingTrigger);
    configureWith(S::forget_password_success, _forgetPaswordSuccessTrigger);
    configureWith(S::forget_password_error, _forgetPaswordErrorTrigger);
    configureWith(S::activation_code_waiting, _activationCodeWaitingTrigger);
    configureWith(S::activation_code_success, _activationCodeSuccessTrigger);
    configureWith(S::activation_code_error, _activationCodeErrorTrigger);
    m.onUnhandledTrigger([](S state, T trigger) {
        log::warning(
            "RegisterStateMachine OnUnhandledTrigger CurrentState:: " + fsm::describe(state) +
            " trigger:: " + fsm::describe(trigger) + " state:: " + fsm::describe(state));
    });
}

template <class Arg>
void RegisterStateMachine::configureWith(RegisterStates state, const With<Arg>& trigger) {
    states_->configure(state).onEntryFrom(
        trigger, [this, state](const Arg& value, const RegisterMachine::TransitionType&) {
            Entered(state, value);
        });
}

void RegisterStateMachine::StateFire(RegisterTrigger trigger) {
    log::info("RegisterStateMachine StateFire:: " + fsm::describe(trigger) +
              " CurrentState:: " + fsm::describe(states_->state()));
    states_->fire(trigger);
}

void RegisterStateMachine::RegisterUserWaiting(const protocol::RegisterItem& item) {
    states_->fire(_registerTrigger, item);
}
void RegisterStateMachine::RegisterUserSuccess(const protocol::UserItem& user) {
    states_->fire(_registerSuccessTrigger, user);
}
void RegisterStateMachine::RegisterUserError(const std::string& message) {
    states_->fire(_registerErrorTrigger, message);
}
void RegisterStateMachine::ForgetPasswordWaiting(const std::string& email) {
    states_->fire(_forgetPaswordWaitingTrigger, email);
}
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
void RegisterStateMachine::ActivationCodeError(const std::string& message) {
    states_->fire(_activationCodeErrorTrigger, message);
}

void RegisterStateMachine::StateChanged(RegisterStates state) {
    log::info("RegisterStateMachine StateChanged:: " + fsm::describe(state));
    if (!Dispatcher) {
        return;
    }
    Dispatcher->dispatch(fsm::enumName(T::action_state_change), state);
    if (announcesTrigger(state)) {
        Dispatcher->dispatch(fsm::enumName(triggerOf(state)));
    }
}

template <class Arg>
void RegisterStateMachine::Entered(RegisterStates state, const Arg& value) {
    log::info("RegisterStateMachine Entered:: " + fsm::describe(state));
    if (!Dispatcher) {
        return;
    }
    Dispatcher->dispatch(fsm::enumName(T::action_state_change), state);
    Dispatcher->dispatch(fsm::enumName(triggerOf(state)), value);
}

}  // namespace quorva::account
