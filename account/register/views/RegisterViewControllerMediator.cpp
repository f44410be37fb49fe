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
}

}  // namespace quorva::account
