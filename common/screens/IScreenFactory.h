#pragma once

#include <string>
#include <string_view>

namespace quorva::engine {
class GameObject;
class Scene;
}  // namespace quorva::engine

namespace quorva::common {

// Makes screen instances as roots of a scene: from a template built into the
// application (by path), or from a template's text as the asset packs give
// it. None when the template is missing or cannot be made.
class IScreenFactory {
  public:
    virtual ~IScreenFactory() = default;

    virtual bool HasBuiltIn(std::string_view path) const = 0;
    virtual engine::GameObject* FromBuiltIn(engine::Scene& scene, std::string_view path) = 0;
    virtual engine::GameObject* FromTemplateText(engine::Scene& scene, const std::string& text) = 0;
    // Makes a template's text ready ahead of its first screen, so a later
    // FromTemplateText of the same text only copies it; makes no screen.
    virtual void PrepareTemplateText(const std::string& text) = 0;
};

}  // namespace quorva::common
