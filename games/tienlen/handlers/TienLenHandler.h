#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/rooms/RoomHandler.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::games::tienlen {

// Base of the Tien Len room's request handlers: the request start (key 0,
// key 64 and the logged sub-code) and checked reads of reply keys.
class TienLenHandler : public common::RoomHandler {
  protected:
    static constexpr std::int32_t kTienLen = 5;  // ServerTypeCode TienLen
    // A request with key 0 = kind and key 64 = the room id; the sub-code 5
    // (only logged) when withSubCode.
    protocol::RequestBuilder tienLenRequest(protocol::tienlen::TienLenOperationCode code,
                                            std::int32_t kind, bool withSubCode) const;
    // The room's own RoomType.
    std::int32_t roomType() const { return roomItem ? roomItem->RoomType : 0; }
    std::string roomId() const {
        return roomItem && roomItem->RoomID ? *roomItem->RoomID : std::string();
    }
    // The message object under key; none, with an error line naming the
    // handler, when absent or not a T.
    template <class T>
    std::optional<T> readKey(const protocol::IMessage& message, std::uint8_t key,
                             std::string_view handler) const {
        std::string error;
        auto value = protocol::readJson<T>(*message.Parameters(), key, &error);
        if (!value) {
            log::error(std::string(handler) + ":: dropped a malformed message: " + error);
        }
        return value;
    }
    static bool ok(const protocol::Response& reply) {
        return reply.ReturnCode() == protocol::RETURN_OK;
    }
    static void logReply(std::string_view handler, const protocol::Response& reply) {
        log::info(std::string(handler) + ":: reply " + std::to_string(reply.ReturnCode()) + " " +
                  debugMessage(reply));
    }
};

}  // namespace quorva::games::tienlen
