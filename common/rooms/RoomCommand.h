#pragma once

#include <memory>
#include <string>

#include "common/context/ContextViewObject.h"
#include "common/rooms/RoomStateMachine.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The room's description as bound in its context; none before the start
// command binds it.
using RoomItemPtr = std::shared_ptr<protocol::RoomItem>;

// Replaces the room context's RoomItem binding with a copy of room.
void rebindRoomItem(ioc::Injector& injector, const protocol::RoomItem& room);

// Whether room names the same RoomID and RoomType as own.
bool isSameRoom(const RoomItemPtr& own, const protocol::RoomItem& room);

// The room's id and kind as log texts.
std::string roomIdOf(const RoomItemPtr& room);

// Base of the room's state commands and room commands.
class RoomCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        RSM = injector.get<IRoomStateMachine>();
        roomItem = injector.tryGet<protocol::RoomItem>();
    }

    std::shared_ptr<IRoomStateMachine> RSM;
    RoomItemPtr roomItem;
};

}  // namespace quorva::common
