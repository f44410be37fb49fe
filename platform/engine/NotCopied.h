#pragma once

#include <type_traits>
#include <utility>

namespace quorva::engine {

namespace detail {
// Above zero while a component is copied for a clone (see CloneCopy).
inline int cloneCopies = 0;
}  // namespace detail

// Marks the copy of a component made for a clone (Scene::instantiate): while
// one lives, NotCopied members start afresh instead of copying.
class CloneCopy {
  public:
    CloneCopy() { ++detail::cloneCopies; }
    ~CloneCopy() { --detail::cloneCopies; }
    CloneCopy(const CloneCopy&) = delete;
    CloneCopy& operator=(const CloneCopy&) = delete;
};

// A member that a clone of its component does not take over (a service handed
// over by a mediator, a routine handle, other run-time state): the clone's
// member holds the value it was first made with, so the component's own copy
// constructor stays defaulted. Any other copy (`auto v = member;`, a lambda's
// capture) copies the value as T would.
template <class T, bool = std::is_class_v<T>>
class NotCopied : public T {
  public:
    NotCopied() = default;
    NotCopied(T value) : T(value), initial_(std::move(value)) {}
    NotCopied(const NotCopied& other)
        : T(detail::cloneCopies > 0 ? other.initial_ : static_cast<const T&>(other)),
          initial_(other.initial_) {}
    NotCopied& operator=(const NotCopied& other) {
        T::operator=(static_cast<const T&>(other));
        return *this;
    }
    NotCopied& operator=(T value) {
        T::operator=(std::move(value));
        return *this;
    }

  private:
    T initial_{};
};

// A plain value (a flag, a number, a pointer) that a clone does not take over.
template <class T>
class NotCopied<T, false> {
  public:
    NotCopied() = default;
    NotCopied(T value) : value_(value), initial_(value) {}
    NotCopied(const NotCopied& other)
        : value_(detail::cloneCopies > 0 ? other.initial_ : other.value_),
          initial_(other.initial_) {}
    NotCopied& operator=(const NotCopied& other) {
        value_ = other.value_;
        return *this;
    }
    NotCopied& operator=(T value) {
        value_ = value;
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

  private:
    T value_{};
    T initial_{};
};

}  // namespace quorva::engine
