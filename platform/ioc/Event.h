#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ioc/EventKey.h"

namespace quorva::ioc {

// One dispatched event: its key and its data (any object, or none), valid for
// the duration of the dispatch. Data travels as the object itself.
class Event {
  public:
    Event(EventKeyView key, const std::any& data) : key_(key), data_(&data) {}

    EventKeyView key() const { return key_; }
    const std::any& data() const { return *data_; }
    bool hasData() const { return data_->has_value(); }

    // The data when it is exactly a T, otherwise null.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(data_);
    }
    // The data as a number whatever integer type carried it (or an optional
    // 64-bit number holding one); none for other data and for unsigned values
    // beyond the signed 64-bit range.
    std::optional<std::int64_t> number() const { return numberOf(*data_); }
    // The data when it is text (or an optional text holding one); none otherwise.
    std::optional<std::string_view> text() const {
        if (const auto* s = dataAs<std::string>()) {
            return std::string_view(*s);
        }
        if (const auto* s = dataAs<std::optional<std::string>>(); s != nullptr && *s) {
            return std::string_view(**s);
        }
        return std::nullopt;
    }

    static std::optional<std::int64_t> numberOf(const std::any& data);

  private:
    EventKeyView key_;
    const std::any* data_;
};

}  // namespace quorva::ioc
