#pragma once

#include "platform/ioc/Command.h"

namespace quorva::lobby {

// "room_type_select" from another context (a lobby game tile): asks the machine for the rooms
// of the model's game of that game type; with no such game it logs and does nothing.
class RoomTypeSelectCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::lobby
