#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace quorva::engine {

class GameObject;

// Makes components from class names such as
// "Assets.Quorva.DiceModule.DiceContextView". A name resolves by its full
// text first, then by its plain name (the last dotted part).
class ComponentFactory {
  public:
    using Make = std::function<std::unique_ptr<Component>()>;

    // Refuses (logged) an empty name, an empty maker or a full name already
    // known. Among classes with one plain name, the first added wins.
    bool add(std::string fullName, Make make);
    template <class T>
    bool add(std::string fullName) {
        return add(std::move(fullName), [] { return std::make_unique<T>(); });
    }

    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The full name name resolves to; empty when unknown.
    std::string resolve(std::string_view name) const;
    // A new component, or none (logged) for an unknown name.
    std::unique_ptr<Component> create(std::string_view name) const;
    // Adds a new component to object (its onCreate runs inside); none and
    // nothing added for an unknown name.
    Component* addTo(GameObject& object, std::string_view name) const;

  private:
    const Make* find(std::string_view name) const;

    std::map<std::string, Make, std::less<>> byFullName_;
    std::map<std::string, std::string, std::less<>> byPlainName_;
};

}  // namespace quorva::engine
