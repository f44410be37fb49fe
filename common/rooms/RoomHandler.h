#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/rooms/RoomCommand.h"
#include "common/service/ServiceHandler.h"
#include "platform/log/Log.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"

namespace quorva::common {

// Base of the room's server handlers: the room's RoomItem (none before the
// room is started) and checked reads of reply and event parameters.
class RoomHandler : public ServiceHandler {
  public:
    void inject(ioc::Injector& injector) {
        ServiceHandler::inject(injector);
        roomItem = injector.tryGet<protocol::RoomItem>();
    }

    RoomItemPtr roomItem;

  protected:
    // The message object under key; none, with an error line naming the
    // handler, when the key is absent or its text does not read as a T.
    template <class T>
    std::optional<T> read(const protocol::IMessage& message, protocol::ParameterKey key,
                          std::string_view handler) const {
        std::string error;
        auto value = protocol::readJson<T>(message, key, &error);
        if (!value) {
            log::error(std::string(handler) + ":: dropped a malformed message: " + error);
        }
        return value;
    }
    // A request carrying the room's kind (key 0) and id (key 64).
    protocol::RequestBuilder roomRequest(std::int32_t code) const;
    // The reply's debug message, empty when it has none.
    static std::string debugMessage(const protocol::Response& response) {
        return response.DebugMessage().value_or(std::string());
    }
    void removeWaiting() const;
    // Whether a reply's room is this room (the same RoomID and RoomType); an
    // error line naming the handler when it is not.
    bool isThisRoom(const protocol::RoomItem& room, std::string_view handler) const;
};

}  // namespace quorva::common
