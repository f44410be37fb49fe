#include "common/rooms/RoomCommand.h"

namespace quorva::common {

void rebindRoomItem(ioc::Injector& injector, const protocol::RoomItem& room) {
    injector.unbind<protocol::RoomItem>();
    injector.bindValue(std::make_shared<protocol::RoomItem>(room));
}

std::string roomIdOf(const RoomItemPtr& room) {
    return room && room->RoomID ? *room->RoomID : std::string();
}

}  // namespace quorva::common
