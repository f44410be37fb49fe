#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/rooms/RoomHandler.h"
#include "platform/log/Log.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/texas/TexasCodes.h"
#include "protocol/texas/TexasMessages.h"

namespace quorva::games::texas {

// Base of the Texas room's handlers: the request start of the game server
// (key 0 in one of its forms, key 64 the room id) and the checked reads of
// reply and event keys.
class TexasHandler : public common::RoomHandler {
  protected:
    // Key 0 as the room's RoomType, or the server kind TexasHoldem itself.
    enum class Kind { RoomType, TexasHoldem };

    // A request of `code` with key 0 and key 64; sub-code 8 when `subCode`.
    protocol::RequestBuilder texasRequest(std::uint8_t code, Kind kind, bool subCode) const;

    // The message object under a game key; none, with one error line naming
    // the handler, when absent or unreadable.
    template <class T>
    std::optional<T> payload(const protocol::IMessage& message,
                             protocol::texas::TexasParameterKey key,
                             std::string_view handler) const {
        std::string error;
        auto out = protocol::texas::readPayload<T>(message, key, &error);
        if (!out) {
            log::error(std::string(handler) + ":: dropped a malformed message: " + error);
        }
        return out;
    }
    // The reply's bank (71); none, logged, when absent or unreadable.
    std::optional<protocol::BankItem> bank(const protocol::Response& reply,
                                           std::string_view handler) const {
        return read<protocol::BankItem>(reply, protocol::ParameterKey::RoomBankItem, handler);
    }
    // A server text for a toast or a dialog, whose texts are mark-up.
    static std::string escaped(const protocol::Response& reply);
    static bool ok(const protocol::Response& reply) {
        return reply.ReturnCode() == protocol::RETURN_OK;
    }
};

}  // namespace quorva::games::texas
