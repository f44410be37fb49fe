/*
 * Asks the server to remove all rooms of one game type and logs the answer; Execute serves both
 * directions, telling them apart by whether a response is present.
 */
#include "lobby/roomlist/RoomRemoveAllHandler.h"

#include <string>

#include "lobby/roomlist/RoomModuleKey.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

void RoomRemoveAllHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RoomRemoveAllHandler Response:: " + std::to_string(reply->ReturnCode()) + " " +
                  reply->DebugMessage().value_or(""));
        return;
    }
    // A server event is no local request; without this return it would go on to be read as one.
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* gameType = event().dataAs<std::int32_t>();
    // A missing type, 0 or a negative one stops here; 1 is the lowest that is sent.
    if (gameType == nullptr || *gameType <= 0) {
        log::error("RoomRemoveAllHandler:: needs a game type; nothing sent");
        return;
    }
    log::info("RoomRemoveAllHandler Request:: " + std::to_string(*gameType));
    protocol::RequestBuilder builder(protocol::RoomListOperationCode::RoomRemoveAll);
    send(builder.serverType(*gameType)
             .put(protocol::ParameterKey::ReplyModule, std::string(RoomModuleKey::MODULE_KEY))
             .build());
}

}  // namespace quorva::lobby
