/*
 * Logs the room id before the base leave runs, while roomItem is still as the command received it.
 */
#include "games/tienlen/commands/TienLenRoomLeaveStateCommand.h"

#include "platform/log/Log.h"

namespace quorva::games::tienlen {

void TienLenRoomLeaveStateCommand::execute() {
    log::info("TienLenRoomLeaveStateCommand:: " + common::roomIdOf(roomItem));
    common::RoomLeaveStateCommand::execute();
}

}  // namespace quorva::games::tienlen
