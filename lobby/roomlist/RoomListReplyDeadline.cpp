/*
 * After the base handling, fires the error trigger, but only if the machine still exists and is
 * still fetching a room list.
 */
#include "lobby/roomlist/RoomListReplyDeadline.h"

namespace quorva::lobby {

void RoomListReplyDeadline::noAnswer() {
    WaitingDeadline::noAnswer();
    const auto machine = machine_.lock();
    if (machine && machine->States().isInState(RoomListStates::get_room_list)) {
        machine->StateFire(RoomListTrigger::state_error);
    }
}

}  // namespace quorva::lobby
