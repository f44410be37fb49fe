/*
 * Keeps screen names against weak references and filters at look-up, so an entry can still be in
 * the map while Prefab gives null for it. Adding and removing touch only the map and destroy no
 * object; CLEAR leaves that to the handlers of the remove event.
 */
#include "common/screens/PrefabModel.h"

#include <vector>

#include "common/context/EventNames.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// Checks the ancestors too, because a screen goes together with a parent that is being destroyed.
bool going(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->isDestroying()) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::GameObject* PrefabModel::Prefab(const std::string& key) const {
    if (key.empty()) {
        return nullptr;
    }
    const auto it = _prefabs.find(key);
    if (it == _prefabs.end()) {
        return nullptr;
    }
    engine::GameObject* object = it->second.get();
    return object != nullptr && !going(*object) ? object : nullptr;
}

void PrefabModel::ADD(const std::string& key, engine::GameObject& object) {
    log::info("PrefabModel:: ADD " + key);
    for (const auto& [name, screen] : _prefabs) {
        log::info("   PrefabModel:: print " + name);
    }
    _prefabs[key] = engine::Ref<engine::GameObject>(object);
}

void PrefabModel::REMOVE(const std::string& key) {
    _prefabs.erase(key);
}

void PrefabModel::CLEAR() {
    log::info("PrefabModel:: clear ");
    // The keys are copied first: a handler that calls REMOVE during the dispatch would invalidate
    // the iterator of a loop over _prefabs.
    std::vector<std::string> keys;
    for (const auto& [name, screen] : _prefabs) {
        keys.push_back(name);
    }
    for (const auto& key : keys) {
        log::info("   ... PrefabModel:: clear " + key);
        dispatcher->dispatch(PrefabEvent::REMOVE, key);
    }
}

}  // namespace quorva::common
