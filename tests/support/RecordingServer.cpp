#include "tests/support/RecordingServer.h"

#include "platform/net/Value.h"

namespace quorva::testing {

std::optional<std::int64_t> SentRequest::integer(std::uint8_t key) const {
    const auto* value = table->find(key);
    return value ? value->asInt64() : std::nullopt;
}

void RecordingServer::SendMessage(const protocol::IMessage* message) {
    if (message != nullptr && message->Type() == protocol::MessageType::Request) {
        sent.push_back(
            {message->Code(), std::make_shared<const net::ParameterTable>(*message->Parameters())});
    }
    if (next) {
        next->SendMessage(message);
    }
}

}  // namespace quorva::testing
