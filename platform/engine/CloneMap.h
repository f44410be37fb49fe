#pragma once

#include <unordered_map>

#include "platform/engine/Ref.h"

namespace quorva::engine {

// Source-to-copy table of one instantiation. Components use it to point the
// references they hold into the copied tree at the copies.
class CloneMap {
  public:
    void add(const Trackable& source, Trackable& copy) { copies_[&source] = &copy; }

    // The copy of target when it lies in the copied tree, else target itself.
    template <class T>
    T* map(T* target) const {
        if (target == nullptr) {
            return nullptr;
        }
        const Trackable* key = nullptr;
        if constexpr (std::is_base_of_v<Trackable, T>) {
            key = target;
        } else {
            key = dynamic_cast<const Trackable*>(target);
        }
        const auto it = copies_.find(key);
        return it == copies_.end() ? target : dynamic_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> map(const Ref<T>& target) const {
        return Ref<T>(map(target.get()));
    }

  private:
    std::unordered_map<const Trackable*, Trackable*> copies_;
};

}  // namespace quorva::engine
