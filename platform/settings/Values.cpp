/*
 * Reads and writes numbers as text in a key-value store. Both getters share one strict parser that
 * falls back to the caller's default instead of reporting an error.
 */
#include "platform/settings/Values.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quorva::settings {

namespace {

template <class T>
T parse(const IKeyValueStore& store, std::string_view name, T defaultValue) {
    const auto text = store.get(name);
    if (!text) {
        return defaultValue;
    }
    T value{};
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be a number in range: "12" gives 12, while "12px", " 12" and an empty
    // text give the default.
    if (ec != std::errc() || ptr != end) {
        return defaultValue;
    }
    return value;
}

}  // namespace

std::int32_t getInt(const IKeyValueStore& store, std::string_view name, std::int32_t defaultValue) {
    return parse<std::int32_t>(store, name, defaultValue);
}

void setInt(IKeyValueStore& store, std::string_view name, std::int32_t value) {
    store.set(name, std::to_string(value));
}

float getFloat(const IKeyValueStore& store, std::string_view name, float defaultValue) {
    const float value = parse<float>(store, name, defaultValue);
    // from_chars also accepts "inf" and "nan", which would otherwise reach the caller.
    return std::isfinite(value) ? value : defaultValue;
}

void setFloat(IKeyValueStore& store, std::string_view name, float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    store.set(name, ec == std::errc() ? std::string_view(buffer, ptr - buffer) : "0");
}

}  // namespace quorva::settings
