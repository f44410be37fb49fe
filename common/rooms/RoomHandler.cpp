/*
 * Builds requests that name the current room and checks that replies belong to it. Both take the
 * room from roomItem, the RoomItem injected with the handler, so a handler created before the room
 * is bound has none.
 */
#include "common/rooms/RoomHandler.h"

#include "common/context/EventNames.h"
#include "common/views/ViewModel.h"
#include "platform/net/Value.h"

namespace quorva::common {

protocol::RequestBuilder RoomHandler::roomRequest(std::int32_t code) const {
    protocol::RequestBuilder builder(static_cast<std::uint8_t>(code));
    // The room type goes out twice, as sub code and as server type: type 3 gives 3 in both, and no
    // room gives 0.
    const std::int32_t kind = roomItem ? roomItem->RoomType : 0;
    builder.subCode(kind).serverType(kind).put(protocol::ParameterKey::RoomId, roomIdOf(roomItem));
    return builder;
}

bool RoomHandler::isThisRoom(const protocol::RoomItem& room, std::string_view handler) const {
    if (isSameRoom(roomItem, room)) {
        return true;
    }
    log::error(std::string(handler) + ":: dropped a reply for room " + room.RoomID.value_or("") +
               " of type " + std::to_string(room.RoomType) + "; this room is " +
               roomIdOf(roomItem) + " of type " +
               std::to_string(roomItem ? roomItem->RoomType : 0));
    return false;
}

void RoomHandler::removeWaiting() const {
    dispatcher().dispatch(PrefabEvent::REMOVE, std::string(GameViewModel::WaitingPrefab));
}

}  // namespace quorva::common
