#pragma once

#include <string>

namespace quorva::engine {
class GameObject;
}

namespace quorva::common {

// The live screens of one context by screen name.
class IPrefabModel {
  public:
    virtual ~IPrefabModel() = default;

    // None for an empty or absent key and for a screen that has gone (or is
    // going at the end of this frame, with itself or an ancestor).
    virtual engine::GameObject* Prefab(const std::string& key) const = 0;
    // Sets the entry, replacing an existing one.
    virtual void ADD(const std::string& key, engine::GameObject& object) = 0;
    virtual void REMOVE(const std::string& key) = 0;
    // Dispatches "prefab_remove" for every key; the entries go as those run.
    virtual void CLEAR() = 0;
};

}  // namespace quorva::common
