/*
 * Takes a context id from the event's text and removes it from the context registry; an event
 * without text is only logged, with an empty id.
 */
#include "main/modules/ContextRemoveCommand.h"

#include "platform/log/Log.h"

namespace quorva::main {

void ContextRemoveCommand::inject(ioc::Injector& injector) {
    contextView = injector.get<common::ContextViewObject>();
    contextModel = injector.get<common::IContextModel>();
}

void ContextRemoveCommand::execute() {
    const auto id = event().text();
    log::info("MainModule ContextRemoveCommand Execute:: " + std::string(id.value_or("")));
    if (id) {
        contextModel->REMOVE(std::string(*id));
    }
}

}  // namespace quorva::main
