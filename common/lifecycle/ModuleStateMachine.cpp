#include "common/lifecycle/ModuleStateMachine.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::common {
namespace {

using S = ModuleStates;
using T = ModuleTrigger;

std::string name(S state) {
    return fsm::describe(state);
}

}  // namespace

ModuleStateMachine::ModuleStateMachine() : states_(std::make_shared<ModuleMachine>(S::initialize)) {
    auto entered = [this](const ModuleMachine::TransitionType& t) { stateChanged(t.destination); };
    states_->configure(S::initialize)
        .permitReentry(T::module_state_initialize)
        .onEntryFrom(T::module_state_initialize, entered)
        .permit(T::module_state_load_asset_config, S::load_asset_config);
    states_->configure(S::load_asset_config)
        .onEntry(entered)
        .permit(T::module_state_load_asset_config_success, S::load_asset_config_success);
    states_->configure(S::load_asset_config_success)
        .onEntry(entered)
        .permit(T::module_state_load_asset, S::load_asset);
    states_->configure(S::load_asset)
        .onEntry(entered)
        .permit(T::module_state_load_asset_success, S::load_asset_success)
        .permit(T::module_state_error, S::module_error);
    states_->configure(S::load_asset_success).onEntry(entered);
    states_->configure(S::module_error).onEntry(entered);
    states_->onUnhandledTrigger(
        [](S state, T) { log::warning("ModuleStateMachine:: Error " + name(state)); });
    log::info("ModuleStateMachine:: " + name(states_->state()));
}

void ModuleStateMachine::StateFire(ModuleTrigger trigger) {
    log::info("StateFire - Current State:: " + name(states_->state()) + " Want Change to " +
              fsm::describe(trigger));
    states_->fire(trigger);
}

void ModuleStateMachine::stateChanged(ModuleStates state) {
    log::info("ModuleStateMachine:: stateChanged " + name(state) + " ");
    if (state == S::module_error || !dispatcher) {
        return;
    }
    dispatcher->dispatch(fsm::enumName(static_cast<ModuleTrigger>(state)));
}

}  // namespace quorva::common
