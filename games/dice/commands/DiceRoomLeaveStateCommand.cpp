/*
 * Logs the room's id first, then leaves all the real work to the room base's leave command.
 */
#include "games/dice/commands/DiceRoomLeaveStateCommand.h"

#include "platform/log/Log.h"

namespace quorva::games::dice {

void DiceRoomLeaveStateCommand::execute() {
    log::info("DiceRoomLeaveStateCommand:: " + common::roomIdOf(roomItem));
    common::RoomLeaveStateCommand::execute();
}

}  // namespace quorva::games::dice
