#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/shared/IMessage.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/texas/TexasCodes.h"

// Reading the game's parameters from replies and events.
namespace quorva::protocol::texas {

// The message object under a game-level key, read from its JSON text; none
// (with the reason in `error`) when absent or not such an object.
template <class T>
std::optional<T> readPayload(const IMessage& message, TexasParameterKey key,
                             std::string* error = nullptr) {
    return readJson<T>(*message.Parameters(), static_cast<std::uint8_t>(key), error);
}

// UpdateMinBet's payload: the receiving player's amount to call, a plain
// integer of any width (not JSON); none when absent or not an integer.
std::optional<std::int64_t> readMinBet(const IMessage& message);

}  // namespace quorva::protocol::texas
