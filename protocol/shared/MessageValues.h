#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "protocol/shared/IMessage.h"
#include "protocol/shared/ParameterKey.h"

// Reading parameter values: a value is taken as text whatever number width
// it arrived in, then used as text or parsed as JSON.
namespace quorva::protocol {

// The value under `key` as text (a number gives its decimal text); none when
// the key is absent or its value has no text form.
std::optional<std::string> readText(const net::ParameterTable& parameters, std::uint8_t key);
std::optional<std::string> readText(const IMessage& message, ParameterKey key);

// A message object whose JSON may hold values the client cannot use declares
// `bool readable(const T&, std::string* error)` beside it (a bank below zero).
template <class T>
concept CheckedMessage = requires(const T& value, std::string* error) {
    { readable(value, error) } -> std::same_as<bool>;
};

// The value under `key` read as JSON into a fresh T (a message object, a
// list, a number, a date-time, a quoted text); none, with the reason in
// `error`, when the key is absent, the text does not read as a T or the
// value is not readable.
template <class T>
std::optional<T> readJson(const net::ParameterTable& parameters, std::uint8_t key,
                          std::string* error = nullptr) {
    const auto text = readText(parameters, key);
    if (!text) {
        if (error) {
            *error = "parameter " + std::to_string(key) + " is absent";
        }
        return std::nullopt;
    }
    auto value = json::decode<T>(*text, error);
    if constexpr (CheckedMessage<T>) {
        if (value && !readable(*value, error)) {
            value.reset();
        }
    }
    return value;
}

template <class T>
std::optional<T> readJson(const IMessage& message, ParameterKey key, std::string* error = nullptr) {
    return readJson<T>(*message.Parameters(), static_cast<std::uint8_t>(key), error);
}

// The sub-code of a received message: parameter 0 as text read as a signed
// 32-bit decimal number; none when absent or not such a number.
std::optional<std::int32_t> readSubCode(const net::ParameterTable& parameters);

}  // namespace quorva::protocol
