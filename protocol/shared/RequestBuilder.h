#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/json/Json.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/Request.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol {

// The number type key 0 travels in: unsigned 8-bit from some modules, signed
// 32-bit from others; the servers accept both.
enum class KindWidth : std::uint8_t { U8, I32 };

// Builds a request the way every handler does: server kind, routing key,
// payload keys, then the request itself.
class RequestBuilder {
  public:
    explicit RequestBuilder(std::uint8_t code);
    template <class E>
    requires std::is_enum_v<E>
    explicit RequestBuilder(E code) : RequestBuilder(static_cast<std::uint8_t>(code)) {}

    // Informational only; never transmitted.
    RequestBuilder& subCode(std::int32_t subCode);
    // Key 0.
    RequestBuilder& serverType(std::int32_t kind, KindWidth width = KindWidth::I32);
    RequestBuilder& serverType(ServerTypeCode kind, KindWidth width = KindWidth::I32);
    // Any value as it is (plain texts are not quoted).
    RequestBuilder& put(std::uint8_t key, net::Value value);
    RequestBuilder& put(ParameterKey key, net::Value value);
    // The JSON text of a message object, a list, a number or a text.
    template <class T>
    RequestBuilder& putJson(ParameterKey key, const T& value) {
        return putText(static_cast<std::uint8_t>(key), json::write(value));
    }
    // A text under key, as put(key, net::Value(text)) puts it.
    RequestBuilder& putText(std::uint8_t key, std::string text);

    // Hands the table over to the request; the builder starts empty again.
    Request build();

  private:
    std::uint8_t code_;
    std::optional<std::int32_t> subCode_;
    SharedParameters parameters_;
};

}  // namespace quorva::protocol
