#pragma once

#include <functional>
#include <memory>

namespace quorva::tween {

// What a tween animates: a key used to kill or complete the tweens of one
// object, and a liveness test. A tween whose target is no longer alive stops
// without its completion call.
struct Target {
    const void* key = nullptr;
    std::function<bool()> alive;  // empty: alive as long as the tween runs

    bool isAlive() const { return !alive || alive(); }

    // Keyed by the object's address; alive while the object is.
    template <typename T>
    static Target of(const std::shared_ptr<T>& object) {
        std::weak_ptr<T> weak = object;
        return Target{object.get(), [weak] { return !weak.expired(); }};
    }
    // Keyed by an address only; never dies on its own.
    static Target keyed(const void* key) { return Target{key, {}}; }
};

}  // namespace quorva::tween
