/*
 * Runs a callback after a delay on the component that owns the context; a new start first stops
 * the earlier wait, even when the host then has no component.
 */
#include "common/context/ReplyDeadline.h"

#include <utility>

#include "common/context/IModuleContextView.h"
#include "platform/engine/Component.h"

namespace quorva::common {

void ReplyDeadline::start(const ContextViewObject* host, std::function<void()> expired,
                          float seconds) {
    routine_.stop();
    auto* component = host ? dynamic_cast<engine::Component*>(host->owner.get()) : nullptr;
    if (component == nullptr) {
        return;
    }
    routine_ = component->invoke(std::move(expired), seconds);
}

}  // namespace quorva::common
