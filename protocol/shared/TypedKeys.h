#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/json/Json.h"
#include "protocol/shared/IMessage.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"

namespace quorva::protocol {

// A parameter key together with the kind of value it carries, so a handler
// reads every value through one checked accessor: the JSON text of a T, an
// integer, any number, or plain text. Made from any one-byte code enumeration
// (the shared ParameterKey or a game's own key table).
template <class E>
concept KeyCode = std::is_enum_v<E> && sizeof(E) == 1;

template <class T>
struct JsonKey {
    std::uint8_t code;
    template <KeyCode E>
    constexpr explicit JsonKey(E key) : code(static_cast<std::uint8_t>(key)) {}
};

// Whether an integer key also takes a decimal text ("2500").
enum class IntegerText { Refused, Accepted };

// An integer within I's range, of any width on the wire.
template <std::integral I, IntegerText Text = IntegerText::Refused>
struct IntegerKey {
    std::uint8_t code;
    template <KeyCode E>
    constexpr explicit IntegerKey(E key) : code(static_cast<std::uint8_t>(key)) {}
};

// An integer or a floating-point value, converted to 64 bits (fraction dropped).
struct NumberKey {
    std::uint8_t code;
    template <KeyCode E>
    constexpr explicit NumberKey(E key) : code(static_cast<std::uint8_t>(key)) {}
};

struct TextKey {
    std::uint8_t code;
    template <KeyCode E>
    constexpr explicit TextKey(E key) : code(static_cast<std::uint8_t>(key)) {}
};

namespace detail {
std::optional<std::int64_t> readInteger(const net::ParameterTable& parameters, std::uint8_t key,
                                        std::int64_t min, std::int64_t max, IntegerText text,
                                        std::string* error);
// An integer under key in the width of its type.
void putInteger(RequestBuilder& request, std::uint8_t key, std::uint8_t value);
void putInteger(RequestBuilder& request, std::uint8_t key, std::int16_t value);
void putInteger(RequestBuilder& request, std::uint8_t key, std::int32_t value);
void putInteger(RequestBuilder& request, std::uint8_t key, std::int64_t value);
}  // namespace detail

// The value under a key; none, with the reason in `error`, when it is absent
// or does not read as the key's kind.
template <class T>
std::optional<T> read(const net::ParameterTable& parameters, JsonKey<T> key,
                      std::string* error = nullptr) {
    return readJson<T>(parameters, key.code, error);
}

template <std::integral I, IntegerText Text>
std::optional<I> read(const net::ParameterTable& parameters, IntegerKey<I, Text> key,
                      std::string* error = nullptr) {
    const auto value = detail::readInteger(parameters, key.code, std::numeric_limits<I>::min(),
                                           std::numeric_limits<I>::max(), Text, error);
    return value ? std::optional<I>(static_cast<I>(*value)) : std::nullopt;
}

std::optional<std::int64_t> read(const net::ParameterTable& parameters, NumberKey key,
                                 std::string* error = nullptr);
std::optional<std::string> read(const net::ParameterTable& parameters, TextKey key,
                                std::string* error = nullptr);

template <class Key>
auto read(const IMessage& message, Key key, std::string* error = nullptr) {
    return read(*message.Parameters(), key, error);
}

// Puts a value under its key: the JSON text of an object or list (none
// written as null), an integer as it is, a text as it is.
template <class T>
void put(RequestBuilder& request, JsonKey<T> key, const T& value) {
    request.putText(key.code, json::write(value));
}
template <class T>
void put(RequestBuilder& request, JsonKey<T> key, const std::optional<T>& value) {
    request.putText(key.code, json::write(value));
}
template <std::integral I, IntegerText Text>
void put(RequestBuilder& request, IntegerKey<I, Text> key, I value) {
    detail::putInteger(request, key.code, value);
}
void put(RequestBuilder& request, TextKey key, std::string value);

}  // namespace quorva::protocol
