#pragma once

#include "platform/net/Message.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace quorva::net {

// Caps every decoder enforces; anything beyond them is dropped.
struct Limits {
    static constexpr std::size_t kMaxMessageBytes = 256 * 1024;
    static constexpr std::size_t kMaxTextBytes = 128 * 1024;
    static constexpr std::size_t kMaxElements = 4096;
    static constexpr std::size_t kMaxDepth = 8;
};

// Kind byte that opens every encoded message.
enum class MessageKind : std::uint8_t { Request = 1, Response = 2, Event = 3 };

using Message = std::variant<OperationRequest, OperationResponse, EventData>;

// Appends the canonical encoding of a message to out. Returns false (and
// leaves out as it was) when the message breaks a cap.
bool encode(const Message& message, Bytes& out);
bool encode(const OperationRequest& message, Bytes& out);
bool encode(const OperationResponse& message, Bytes& out);
bool encode(const EventData& message, Bytes& out);
// Same bytes as encode(OperationRequest{code, parameters}) without a copy.
bool encodeRequest(std::uint8_t code, const ParameterTable& parameters, Bytes& out);

// Encoding straight into a buffer someone else owns: the size of the encoding
// (none when the message breaks a cap), then the bytes, written to an out of
// exactly that size.
std::optional<std::size_t> encodedRequestSize(std::uint8_t code, const ParameterTable& parameters);
std::optional<std::size_t> encodedSize(const OperationResponse& message);
std::optional<std::size_t> encodedSize(const EventData& message);
void encodeRequestTo(std::uint8_t code, const ParameterTable& parameters,
                     std::span<std::uint8_t> out);
void encodeTo(const OperationResponse& message, std::span<std::uint8_t> out);
void encodeTo(const EventData& message, std::span<std::uint8_t> out);

// Decodes exactly one message filling all of bytes. On failure returns none
// and sets error to a short reason.
std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error);
// The same for a request only, decoded over out: the room its table and texts
// already have is reused, so decoding each request into one object allocates
// only for what grows. On failure out holds no meaningful request.
bool decodeRequest(std::span<const std::uint8_t> bytes, OperationRequest& out, std::string& error);

}  // namespace quorva::net
