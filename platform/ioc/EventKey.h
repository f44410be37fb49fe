#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/fsm/EnumNames.h"

namespace quorva::ioc {

// A non-owning event key: an integer code (operation and event codes) or a
// text name (trigger and event names). 38 and "38" are different keys.
class EventKeyView {
  public:
    constexpr EventKeyView(std::int32_t code) : key_(code) {}
    constexpr EventKeyView(std::string_view name) : key_(name) {}
    constexpr EventKeyView(const char* name) : key_(std::string_view(name)) {}
    EventKeyView(const std::string& name) : key_(std::string_view(name)) {}

    constexpr bool isCode() const { return key_.index() == 0; }
    // The code; 0 for a name.
    constexpr std::int32_t code() const { return isCode() ? std::get<0>(key_) : 0; }
    // The name; empty for a code.
    constexpr std::string_view name() const {
        return isCode() ? std::string_view{} : std::get<1>(key_);
    }
    // For log lines: the name, or the code in decimal.
    std::string toString() const { return isCode() ? std::to_string(code()) : std::string(name()); }

    friend constexpr bool operator==(EventKeyView, EventKeyView) = default;
    // Codes order before names.
    friend constexpr std::strong_ordering operator<=>(EventKeyView a, EventKeyView b) {
        if (a.key_.index() != b.key_.index()) {
            return a.key_.index() <=> b.key_.index();
        }
        return a.isCode() ? a.code() <=> b.code() : a.name().compare(b.name()) <=> 0;
    }

  private:
    std::variant<std::int32_t, std::string_view> key_;
};

// An owning event key, for tables of bindings and bridge names.
class EventKey {
  public:
    EventKey(EventKeyView view) {
        if (view.isCode()) {
            key_ = view.code();
        } else {
            key_ = std::string(view.name());
        }
    }
    EventKey(std::int32_t code) : key_(code) {}
    EventKey(const char* name) : key_(std::string(name)) {}
    EventKey(std::string name) : key_(std::move(name)) {}

    EventKeyView view() const {
        return key_.index() == 0 ? EventKeyView(std::get<0>(key_))
                                 : EventKeyView(std::string_view(std::get<1>(key_)));
    }
    operator EventKeyView() const { return view(); }
    std::string toString() const { return view().toString(); }

    friend bool operator==(const EventKey& a, const EventKey& b) { return a.view() == b.view(); }

  private:
    std::variant<std::int32_t, std::string> key_;
};

// An event key declared with the type of its data (void: none). The dispatcher
// and the mediators accept its data and listeners of that type only, so a
// dispatch or a listener of another type does not compile. It converts to a
// bare key for binding and lookup.
template <class T = void>
class Key {
  public:
    using Data = T;

    constexpr explicit Key(std::string_view name) : key_(name) {}
    constexpr explicit Key(std::int32_t code) : key_(code) {}

    constexpr EventKeyView key() const { return key_; }
    constexpr operator EventKeyView() const { return key_; }
    constexpr std::string_view name() const { return key_.name(); }

    friend constexpr bool operator==(const Key&, const Key&) = default;

  private:
    EventKeyView key_;
};

// The event key of an enumeration member: a trigger (an enumeration with an
// fsm::EnumNames table) by its name, a code (operation and event codes) by
// its number.
template <class E>
requires std::is_enum_v<E>
constexpr EventKeyView keyOf(E member) {
    if constexpr (fsm::NamedEnum<E>) {
        return EventKeyView(fsm::enumName(member));
    } else {
        return EventKeyView(static_cast<std::int32_t>(member));
    }
}

// Orders owning and non-owning keys alike, so tables look keys up without
// building an owning key.
struct EventKeyLess {
    using is_transparent = void;
    bool operator()(EventKeyView a, EventKeyView b) const { return a < b; }
};

}  // namespace quorva::ioc
