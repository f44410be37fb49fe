/*
 * Forwards each request to the resources or function given at construction. A source that was not
 * supplied gives false, null or no action, so callers need no separate check for how the factory
 * was set up.
 */
#include "common/screens/ScreenFactory.h"

#include "platform/engine/Scene.h"

namespace quorva::common {

bool ScreenFactory::HasBuiltIn(std::string_view path) const {
    return resources_ && resources_->findTemplate(path) != nullptr;
}

engine::GameObject* ScreenFactory::FromBuiltIn(engine::Scene& scene, std::string_view path) {
    return resources_ ? resources_->instantiate(scene, path) : nullptr;
}

engine::GameObject* ScreenFactory::FromTemplateText(engine::Scene& scene, const std::string& text) {
    return builder_ ? builder_(scene, text) : nullptr;
}

void ScreenFactory::PrepareTemplateText(const std::string& text) {
    if (preparer_) {
        preparer_(text);
    }
}

}  // namespace quorva::common
