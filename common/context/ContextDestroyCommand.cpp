/*
 * Logs the context's name, then has the scene destroy its engine object.
 */
#include "common/context/ContextDestroyCommand.h"

#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::common {

void ContextDestroyCommand::execute() {
    log::info("ContextDestroyCommand " + contextView->name());
    engine::GameObject* object = contextView->get();
    // An object outside a scene has nothing to destroy it, so this only warns.
    if (object == nullptr || object->scene() == nullptr) {
        log::warning("ContextDestroyCommand:: the context has no engine object");
        return;
    }
    object->scene()->destroy(*object);
}

}  // namespace quorva::common
