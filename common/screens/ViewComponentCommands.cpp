/*
 * Creates a component by script name and puts it on a new object under the context view object.
 * Wrong data, a missing root or an unknown class ends in a log entry with the scene unchanged; the
 * remove command changes nothing either.
 */
#include "common/screens/ViewComponentCommands.h"

#include "common/context/DataItems.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {

void ViewComponentAddCommand::execute() {
    const auto* item = event().dataAs<ViewComponentItem>();
    if (item == nullptr) {
        log::error("ViewComponentAddCommand:: needs a ViewComponentItem");
        return;
    }
    log::info("ViewComponentAddCommand:: " + item->Name + " " + item->ScriptName);
    engine::GameObject* root = contextView->get();
    if (root == nullptr || root->scene() == nullptr) {
        log::warning("ViewComponentAddCommand:: the context has no engine object");
        return;
    }
    // Created before the object, so that a failure here leaves no empty object in the scene.
    auto component = componentFactory->create(item->ScriptName);
    if (!component) {
        log::error("ViewComponentAddCommand:: no class " + item->ScriptName);
        return;
    }
    auto& object = root->scene()->createObject(item->Name);
    object.addComponent(std::move(component));
    object.setParent(root, true);
}

void ViewComponentRemoveCommand::execute() {
    log::info("ViewComponentRemoveCommand");
}

}  // namespace quorva::common
