/*
 * Turns the registration machine's state changes into prefab ADD and REMOVE events and keeps a
 * time limit on the states that wait for an answer. The action_state_change listener leads to
 * StateChange, which reads the current state from the machine, dispatches that state's steps from
 * a table and then sets or drops the limit on the view. When the limit runs out, the view's
 * callback fires the matching error on the machine, and the rows for the error states take the
 * waiting screen down.
 */
#include "account/register/views/RegisterViewControllerMediator.h"

#include <string>

#include "account/register/RegisterViewModel.h"
#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::account {
namespace {

using S = RegisterStates;
using VM = RegisterViewModel;

struct Row {
    S state;
    std::initializer_list<RegisterViewControllerMediator::Step> steps;
};

// Steps are dispatched in the order written: activation_code removes RegisterPrefab and then adds
// ActivationCodePrefab. A state without a row leaves the screens as they are.
const Row kRows[] = {
    {S::register_, {{true, VM::RegisterPrefab}}},
    {S::register_waiting, {{true, VM::WaitingPrefab}}},
    {S::forget_password_waiting, {{true, VM::WaitingPrefab}}},
    {S::activation_code_waiting, {{true, VM::WaitingPrefab}}},
    {S::register_success, {{false, VM::WaitingPrefab}}},
    {S::register_error, {{false, VM::WaitingPrefab}}},
    {S::forget_password_success, {{false, VM::WaitingPrefab}}},
    {S::forget_password_error, {{false, VM::WaitingPrefab}}},
    {S::activation_code_success, {{false, VM::WaitingPrefab}}},
    {S::activation_code_error, {{false, VM::WaitingPrefab}}},
    {S::forget_password, {{true, VM::ForgetPasswordPrefab}}},
    {S::activation_code, {{false, VM::RegisterPrefab}, {true, VM::ActivationCodePrefab}}},
};

// The error each waiting state ends with when its answer does not come.
struct Wait {
    S state;
    void (IRegisterStateMachine::*error)(const std::string&);
};
const Wait kWaits[] = {
    {S::register_waiting, &IRegisterStateMachine::RegisterUserError},
    {S::forget_password_waiting, &IRegisterStateMachine::ForgetPasswordError},
    {S::activation_code_waiting, &IRegisterStateMachine::ActivationCodeError},
};

}  // namespace

std::vector<RegisterViewControllerMediator::Step> RegisterViewControllerMediator::StepsOf(
    RegisterStates state) {
    for (const auto& row : kRows) {
        if (row.state == state) {
            return {row.steps.begin(), row.steps.end()};
        }
    }
    return {};
}

void RegisterViewControllerMediator::onRegister() {
    // Listening starts before the trigger is fired, so a state change raised during StateFire is
    // already heard.
    listen(dispatcher(), fsm::enumName(RegisterTrigger::action_state_change),
           [this](const ioc::Event&) { StateChange(); });
    SM->StateFire(RegisterTrigger::state_initialize);
}

void RegisterViewControllerMediator::StateChange() {
    const auto state = SM->States().state();
    log::info("RegisterViewControllerMediator StateChange:: " + fsm::describe(state));
    for (const auto& step : StepsOf(state)) {
        dispatcher().dispatch(step.add ? common::PrefabEvent::ADD : common::PrefabEvent::REMOVE,
                              std::string(step.name));
    }
    watchWait(state);
}

void RegisterViewControllerMediator::watchWait(RegisterStates state) {
    for (const auto& wait : kWaits) {
        if (wait.state == state) {
            // The callback doesn't check the machine's state again. It relies on StateChange
            // having replaced or dropped the wait once the machine moved on, so each new waiting
            // state needs its row in kWaits.
            view().Wait(WAIT_LIMIT, [this, wait] {
                log::warning("RegisterViewControllerMediator:: no answer while " +
                             fsm::describe(wait.state));
                ((*SM).*wait.error)(std::string(NO_ANSWER));
            });
            return;
        }
    }
    // A state outside kWaits, such as register_success, ends the limit; otherwise an answered
    // request could still be turned into an error when the time ran out.
    view().StopWaiting();
}

}  // namespace quorva::account
