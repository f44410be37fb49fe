/*
 * Swaps the RoomItem bound in a room's injector, and compares or reads a room item that may be
 * null.
 */
#include "common/rooms/RoomCommand.h"

namespace quorva::common {

void rebindRoomItem(ioc::Injector& injector, const protocol::RoomItem& room) {
    // Holders of the earlier shared pointer keep the old room.
    injector.unbind<protocol::RoomItem>();
    injector.bindValue(std::make_shared<protocol::RoomItem>(room));
}

bool isSameRoom(const RoomItemPtr& own, const protocol::RoomItem& room) {
    return own && own->RoomID == room.RoomID && own->RoomType == room.RoomType;
}

std::string roomIdOf(const RoomItemPtr& room) {
    return room && room->RoomID ? *room->RoomID : std::string();
}

}  // namespace quorva::common
