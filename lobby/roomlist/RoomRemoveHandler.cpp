/*
 * Asks the server to remove one room and logs the answer. Execute first deals with a reply, then
 * drops a server event, and treats what is left as a local request that has to carry a RoomItem.
 */
#include "lobby/roomlist/RoomRemoveHandler.h"

#include <string>

#include "lobby/roomlist/RoomModuleKey.h"
#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

void RoomRemoveHandler::Execute() {
    if (const auto* reply = response()) {
        log::info("RoomRemoveHandler Response:: " + std::to_string(reply->ReturnCode()) + " " +
                  reply->DebugMessage().value_or(""));
        return;
    }
    if (serverEvent() != nullptr) {
        return;
    }
    const auto* room = event().dataAs<protocol::RoomItem>();
    // The order matters: the pointer and the optional are tested before the id is read, so an
    // absent and an empty RoomID both stop here.
    if (room == nullptr || !room->RoomID || room->RoomID->empty()) {
        log::error("RoomRemoveHandler:: needs a room with a RoomID; nothing sent");
        return;
    }
    log::info("RoomRemoveHandler Request:: " + *room->RoomID);
    protocol::RequestBuilder builder(protocol::RoomListOperationCode::RoomRemove);
    send(builder.serverType(room->RoomType)
             .put(protocol::ParameterKey::RoomId, *room->RoomID)
             .put(protocol::ParameterKey::ReplyModule, std::string(RoomModuleKey::MODULE_KEY))
             .build());
}

}  // namespace quorva::lobby
