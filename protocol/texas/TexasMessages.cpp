/*
 * Looks up the minimum bet directly among the message's parameters, without the JSON reading that
 * readPayload uses.
 */
#include "protocol/texas/TexasMessages.h"

#include "platform/net/Value.h"

namespace quorva::protocol::texas {

std::optional<std::int64_t> readMinBet(const IMessage& message) {
    const net::Value* value =
        message.Parameters()->find(static_cast<std::uint8_t>(TexasParameterKey::MinBet));
    // Must precede asInt64, which is called through this pointer.
    if (value == nullptr) {
        return std::nullopt;
    }
    return value->asInt64();
}

}  // namespace quorva::protocol::texas
