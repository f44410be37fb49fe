/*
 * Moves a module through its loading steps by a fixed table of allowed moves. StateFire passes a
 * trigger to the machine held in states_, and the row for the current state names the handler to
 * run. stateChanged turns the move into an event for the dispatcher, while failed only logs. The
 * rows are added to the machine built in the constructor alone, so one set later through States
 * must bring its own.
 */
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
    using Row = fsm::Row<ModuleStateMachine, S, T>;
    // Entering a state dispatches the name of the trigger that led in, so
    // its command does the state's work; module_error dispatches nothing.
    static const Row kRows[] = {
        {S::initialize, T::module_state_initialize, S::initialize,
         &ModuleStateMachine::stateChanged},
        {S::initialize, T::module_state_load_asset_config, S::load_asset_config,
         &ModuleStateMachine::stateChanged},
        {S::load_asset_config, T::module_state_load_asset_config_success,
         S::load_asset_config_success, &ModuleStateMachine::stateChanged},
        {S::load_asset_config_success, T::module_state_load_asset, S::load_asset,
         &ModuleStateMachine::stateChanged},
        {S::load_asset, T::module_state_load_asset_success, S::load_asset_success,
         &ModuleStateMachine::stateChanged},
        {S::load_asset, T::module_state_error, S::module_error, &ModuleStateMachine::failed},
    };
    // The static table names member functions, so one copy serves each instance and *this supplies
    // the object to call.
    states_->addRows(kRows, *this);
    // A trigger without a row for the current state ends here, such as module_state_load_asset
    // while still in initialize.
    states_->onUnhandledTrigger(
        [](S state, T) { log::warning("ModuleStateMachine:: Error " + name(state)); });
    log::info("ModuleStateMachine:: " + name(states_->state()));
}

void ModuleStateMachine::StateFire(ModuleTrigger trigger) {
    log::info("StateFire - Current State:: " + name(states_->state()) + " Want Change to " +
              fsm::describe(trigger));
    states_->fire(trigger);
}

void ModuleStateMachine::stateChanged(const Transition& transition) {
    log::info("ModuleStateMachine:: stateChanged " + name(transition.destination) + " ");
    // dispatcher is null until inject has run; a move made before that is logged but starts no
    // command.
    if (dispatcher) {
        dispatcher->dispatch(fsm::enumName(transition.trigger));
    }
}

void ModuleStateMachine::failed(const Transition& transition) {
    // The same warning a refused trigger gives, naming the state that failed.
    log::warning("ModuleStateMachine:: Error " + name(transition.source));
    log::info("ModuleStateMachine:: stateChanged " + name(transition.destination) + " ");
}

}  // namespace quorva::common
