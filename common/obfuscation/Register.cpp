/*
 * Stores strings, numbers and flags in a key-value store with both the entry name and the value
 * disguised. Each setter ends in SetString, which hashes the key into the entry name and enciphers
 * the value under the key itself; the getters take the same road back through GetString and fall
 * back to a default. An entry can therefore be found only with exactly the key it was written
 * under.
 */
#include "common/obfuscation/Register.h"

#include <algorithm>
#include <charconv>

#include "common/obfuscation/Encrypt.h"

namespace quorva::common {
namespace {

// Must accept exactly the form SHA1Key produces, since DeleteAll tells this register's entries
// from others by it alone.
bool isRegisterName(std::string_view name) {
    return name.size() == 40 && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

template <typename T>
std::string toText(T value) {
    // to_chars writes no terminator, so the end of the text comes from `result.ptr`. It ignores
    // the locale, and its shortest float form reads back to the same value.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
bool parse(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "12" parses, while "12a", an empty text or a number too
    // large for T fails.
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

void Register::SetString(std::string_view key, std::string_view value) {
    store_.set(Encrypt::SHA1Key(key), Encrypt::TripleDESC(key, value));
}

std::string Register::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<std::string> stored = store_.get(Encrypt::SHA1Key(key));
    // This compares the raw stored text, before deciphering, so an entry that holds the default in
    // the clear is answered here.
    if (!stored || *stored == defaultValue) {
        return std::string(defaultValue);
    }
    std::optional<std::string> plain = Encrypt::DeTripleDESC(key, *stored);
    return plain ? *plain : std::string(defaultValue);
}

void Register::SetInt(std::string_view key, std::int32_t value) {
    SetString(key, toText(value));
}

void Register::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

void Register::SetFloat(std::string_view key, float value) {
    SetString(key, toText(value));
}

std::int32_t Register::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::int32_t value = 0;
    // The default travels through GetString as text and is parsed back, so a missing entry and a
    // stored number share one path.
    return parse(GetString(key, toText(defaultValue)), value) ? value : defaultValue;
}

float Register::GetFloat(std::string_view key, float defaultValue) const {
    float value = 0;
    return parse(GetString(key, toText(defaultValue)), value) ? value : defaultValue;
}

bool Register::GetBool(std::string_view key) const {
    // Only numbers above zero count as true: "1" is true, while "0", "-1", a missing entry or text
    // that is no number is false.
    return GetInt(key, 0) > 0;
}

void Register::Delete(std::string_view key) {
    store_.remove(Encrypt::SHA1Key(key));
}

void Register::DeleteAll() {
    // keys() returns a list of its own, so removing entries does not disturb the loop.
    for (const std::string& name : store_.keys()) {
        if (isRegisterName(name)) {
            store_.remove(name);
        }
    }
}

}  // namespace quorva::common
