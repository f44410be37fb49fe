#pragma once

#include "common/rooms/RoomStateCommands.h"

namespace quorva::games::texas {

// "room_state_leave": a log line with the room id, then the room base's
// leave steps.
class TexasHoldemRoomLeaveStateCommand : public common::RoomLeaveStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::texas
