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

// Decodes exactly one message filling all of bytes. On failure returns none
// and sets error to a short reason.
std::optional<Message> decode(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace quorva::net
