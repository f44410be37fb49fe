/*
 * Ends a wait that ran out: removes the overlay, then reports NO_ANSWER to the state machine if
 * that still exists.
 */
#include "common/rooms/RoomReplyDeadline.h"

#include <string>

namespace quorva::common {

void RoomReplyDeadline::noAnswer() {
    removeWaiting();
    if (const auto machine = machine_.lock()) {
        machine->Error(std::string(NO_ANSWER));
    }
}

}  // namespace quorva::common
