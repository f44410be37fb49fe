#pragma once

#include "common/rooms/RoomStateCommands.h"

namespace quorva::games::slots {

// "room_state_joined" in a slot room: the common joined work, then the
// waiting screen again and the player's state (101).
class SlotRoomJoinedStateCommand : public common::RoomJoinedStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::slots
