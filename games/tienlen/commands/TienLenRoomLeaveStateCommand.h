#pragma once

#include "common/rooms/RoomStateCommands.h"

namespace quorva::games::tienlen {

// "room_state_leave": a log line naming the room, then the room base's leave.
class TienLenRoomLeaveStateCommand : public common::RoomLeaveStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::tienlen
