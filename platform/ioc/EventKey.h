#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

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

// Orders owning and non-owning keys alike, so tables look keys up without
// building an owning key.
struct EventKeyLess {
    using is_transparent = void;
    bool operator()(EventKeyView a, EventKeyView b) const { return a < b; }
};

}  // namespace quorva::ioc
