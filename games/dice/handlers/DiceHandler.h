#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/rooms/RoomHandler.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/dice/DiceKeys.h"
#include "protocol/dice/DiceRequests.h"

namespace quorva::games::dice {

// Base of the dice room's handlers: the dice request start (keys 0 and 64)
// and the one typed read of every reply and event key.
class DiceHandler : public common::RoomHandler {
  protected:
    template <class Code>
    protocol::RequestBuilder diceRequest(Code code) const {
        return protocol::dice::diceRequest(
            code, roomItem && roomItem->RoomID ? *roomItem->RoomID : std::string());
    }
    // The value under a typed key; none, with an error line naming the
    // handler, when it is absent or does not decode.
    template <class Key>
    auto value(const protocol::IMessage& message, Key key, std::string_view handler) const {
        std::string error;
        auto out = protocol::dice::read(message, key, &error);
        if (!out) {
            log::error(std::string(handler) + ":: dropped a malformed message: " + error);
        }
        return out;
    }
    // A reply's return code and debug message as a log line.
    static void logReply(std::string_view handler, const protocol::Response& reply) {
        log::info(std::string(handler) + ":: reply " + std::to_string(reply.ReturnCode()) + " " +
                  debugMessage(reply));
    }
    static bool ok(const protocol::Response& reply) {
        return reply.ReturnCode() == protocol::RETURN_OK;
    }
};

}  // namespace quorva::games::dice
