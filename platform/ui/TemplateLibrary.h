#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/ScreenTemplate.h"

namespace quorva::engine {
class GameObject;
class Resources;
class Scene;
}  // namespace quorva::engine

namespace quorva::ui {

struct BuildResult {
    const engine::GameObject* prototype = nullptr;
    std::string error;  // "template 'T': element 'A/B': Class.Field: what"
};

// Screen templates by name. A template is made once into a prototype tree of engine objects with
// its components set up and its references bound (errors name the template, the element path and
// the field); instances are engine copies of the prototype, so references inside a copy point
// into the copy.
class TemplateLibrary {
  public:
    explicit TemplateLibrary(ClassRegistry& registry = ClassRegistry::global(),
                             const SpriteSource* sprites = nullptr);
    ~TemplateLibrary();
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    void setSpriteSource(const SpriteSource* sprites) { sprites_ = sprites; }
    // The theme templates name colours, text styles and widget styles from.
    void setTheme(std::shared_ptr<const Theme> theme) { theme_ = std::move(theme); }

    // Adds (or replaces) a template from its JSON text; returns the parse error or "".
    std::string add(std::string_view json);
    void add(ScreenTemplate t);
    // Adds every *.json file below a folder (a pack's templates/); returns the files' errors.
    std::vector<std::string> addFolder(const std::filesystem::path& folder);
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;

    // Makes the prototype (once).
    BuildResult build(std::string_view name);
    // Builds every template; returns the errors.
    std::vector<std::string> buildAll();
    // A copy under parent (a root when none), its root placed by the template's rectangle in its
    // new parent. None, with the error logged (and stored in *error), when the template fails.
    engine::GameObject* instantiate(engine::Scene& scene, std::string_view name,
                                    engine::GameObject* parent = nullptr,
                                    std::string* error = nullptr);
    // Copies every template that builds into the built-in resources under prefix + name.
    void publish(engine::Resources& resources, std::string_view prefix);

    // Frees the prototypes of templates that were copied and whose copies are all destroyed
    // (made again when next asked for); returns how many. A prepared template not yet copied
    // stays.
    std::size_t releaseUnused();
    // Templates whose prototype is made and held now.
    std::size_t heldPrototypes() const;

  private:
    struct Entry {
        ScreenTemplate source;
        std::unique_ptr<engine::GameObject> prototype;
        std::string error;
        bool built = false;
        bool copied = false;
        std::vector<engine::Ref<engine::GameObject>> copies;
    };
    std::string make(Entry& entry);

    ClassRegistry& registry_;
    const SpriteSource* sprites_;
    std::shared_ptr<const Theme> theme_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace quorva::ui
