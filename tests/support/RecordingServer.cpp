/*
 * Keeps a lasting record of outgoing requests for tests to query by key, while still passing
 * messages along.
 */
#include "tests/support/RecordingServer.h"

#include "platform/net/Value.h"

namespace quorva::testing {

std::optional<std::int64_t> SentRequest::integer(std::uint8_t key) const {
    const auto* value = table->find(key);
    return value ? value->asInt64() : std::nullopt;
}

bool SentRequest::has(std::uint8_t key) const {
    return table->contains(key);
}

std::vector<std::uint8_t> SentRequest::keys() const {
    std::vector<std::uint8_t> keys;
    for (const auto& [key, value] : *table) {
        keys.push_back(key);
    }
    return keys;
}

void RecordingServer::SendMessage(const protocol::IMessage* message) {
    if (message != nullptr && message->Type() == protocol::MessageType::Request) {
        // The table is copied because the message is only borrowed; the record stays valid after
        // the sender changes or frees it.
        sent.push_back(
            {message->Code(), std::make_shared<const net::ParameterTable>(*message->Parameters())});
    }
    // Outside the check above, so null and non-request messages are forwarded too, though not
    // recorded.
    if (next) {
        next->SendMessage(message);
    }
}

}  // namespace quorva::testing
