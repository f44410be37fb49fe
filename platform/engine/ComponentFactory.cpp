/*
 * Maps class names to makers through two tables: full names lead to makers, plain names lead to
 * full names. add() fills both together and nothing is removed, so a plain name that is found has
 * a maker.
 */
#include "platform/engine/ComponentFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::engine {
namespace {

// A name without a dot is its own plain name; one ending in a dot gives an empty one, which add()
// refuses.
std::string_view plainName(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

bool ComponentFactory::add(std::string fullName, Make make) {
    if (fullName.empty() || !make || plainName(fullName).empty()) {
        log::error("ComponentFactory::add :: refused an empty class name or maker: " + fullName);
        return false;
    }
    if (byFullName_.contains(fullName)) {
        log::error("ComponentFactory::add :: class already known: " + fullName);
        return false;
    }
    // Reads fullName before the next line moves it away; emplace leaves an earlier class of the
    // same plain name in place.
    byPlainName_.emplace(std::string(plainName(fullName)), fullName);
    byFullName_.emplace(std::move(fullName), std::move(make));
    return true;
}

const ComponentFactory::Make* ComponentFactory::find(std::string_view name) const {
    if (const auto it = byFullName_.find(name); it != byFullName_.end()) {
        return &it->second;
    }
    // Only the last part counts here, so Other.DiceContextView finds a class added as
    // Assets.Quorva.DiceModule.DiceContextView.
    if (const auto it = byPlainName_.find(plainName(name)); it != byPlainName_.end()) {
        return &byFullName_.find(it->second)->second;
    }
    return nullptr;
}

std::string ComponentFactory::resolve(std::string_view name) const {
    if (byFullName_.contains(name)) {
        return std::string(name);
    }
    const auto it = byPlainName_.find(plainName(name));
    return it == byPlainName_.end() ? std::string() : it->second;
}

std::unique_ptr<Component> ComponentFactory::create(std::string_view name) const {
    const Make* make = find(name);
    if (make == nullptr) {
        log::error("ComponentFactory::create :: unknown component class " + std::string(name));
        return nullptr;
    }
    return (*make)();
}

Component* ComponentFactory::addTo(GameObject& object, std::string_view name) const {
    std::unique_ptr<Component> component = create(name);
    if (!component) {
        return nullptr;
    }
    return &object.addComponent(std::move(component));
}

}  // namespace quorva::engine
