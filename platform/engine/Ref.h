#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace quorva::engine {

namespace detail {
struct Anchor {
    bool alive = true;
};
}  // namespace detail

// Base of everything a Ref can point at (scene objects and components). The
// anchor dies with the object, which turns every Ref to it into none.
class Trackable {
  public:
    Trackable() : anchor_(std::make_shared<detail::Anchor>()) {}
    // A copy is a new object with its own anchor.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { anchor_->alive = false; }

  private:
    template <class>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
};

// Weak handle to a scene object, a component or an interface a component
// implements. Once the target is destroyed the handle reads as none and
// compares equal to nullptr.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_base_of_v<Trackable, T>) {
            anchor_ = static_cast<const Trackable*>(target)->anchor_;
        } else {
            if (const auto* tracked = dynamic_cast<const Trackable*>(target)) {
                anchor_ = tracked->anchor_;
            } else {
                ptr_ = nullptr;
            }
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const noexcept { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    bool alive() const noexcept { return get() != nullptr; }
    explicit operator bool() const noexcept { return alive(); }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    void reset() noexcept {
        ptr_ = nullptr;
        anchor_.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.get() == b.get();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace quorva::engine
