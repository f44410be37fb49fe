/*
 * Stores bindings by point name and runs them on a context in the order they were added.
 */
#include "common/context/ClientSetup.h"

#include "common/context/ModuleContext.h"

namespace quorva::common {

void ClientSetup::bind(BindingPoint point, std::string place, Binding binding) {
    bindings_[std::string(point.name)].push_back(Entry{std::move(place), std::move(binding)});
}

void ClientSetup::apply(BindingPoint point, ModuleContext& context) const {
    const auto it = bindings_.find(point.name);
    if (it == bindings_.end()) {
        return;
    }
    for (const auto& entry : it->second) {
        // Lives for one pass of the loop, so each binding runs under its own place.
        const ModuleContext::BindingPlace place(context, entry.place);
        entry.binding(context);
    }
}

void ClientSetup::addModule(std::string scriptName, MakeComponent make) {
    // A repeated script name replaces the earlier maker.
    modules_.insert_or_assign(std::move(scriptName), std::move(make));
}

}  // namespace quorva::common
