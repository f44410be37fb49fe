/*
 * Text for the life-cycle commands' log lines: an absent module name becomes empty text, and the
 * state is read at the moment of the call.
 */
#include "common/lifecycle/ModuleCommand.h"

namespace quorva::common {

std::string ModuleCommand::describe(const ModuleConfigItem& item) {
    return "code:: " + std::to_string(item.code) + " name:: " + item.name.value_or("") +
           " defaultViewId:: " + std::to_string(item.defaultViewId);
}

std::string ModuleCommand::stateOf(IModuleStateMachine& machine) {
    return fsm::describe(machine.States().state());
}

}  // namespace quorva::common
