#pragma once

#include "common/rooms/RoomStateCommands.h"

namespace quorva::games::dice {

// "room_state_joined": the room base's joined steps, then the waiting overlay
// back up and the player's own account asked for (104).
class DiceRoomJoinedStateCommand : public common::RoomJoinedStateCommand {
  public:
    void execute() override;
};

}  // namespace quorva::games::dice
