/*
 * Logs the room id and hands over to the base's leave steps.
 */
#include "games/texas/commands/TexasHoldemRoomLeaveStateCommand.h"

#include "platform/log/Log.h"

namespace quorva::games::texas {

void TexasHoldemRoomLeaveStateCommand::execute() {
    // Logged first, so the id is read before the leave steps run.
    log::info("TexasHoldemRoomLeaveStateCommand:: " + common::roomIdOf(roomItem));
    common::RoomLeaveStateCommand::execute();
}

}  // namespace quorva::games::texas
