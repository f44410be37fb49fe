#pragma once

#include "common/context/ReplyDeadline.h"
#include "platform/engine/Routine.h"

namespace quorva::videochat {

// The entry road's watch: armed when 101 or 100 is sent, ended by the status
// reply; when it runs out first, the room is left.
struct VideoChatStatusRoad {
    static constexpr float ANSWER_SECONDS = common::ReplyDeadline::SECONDS;

    engine::RoutineHandle watch;
    bool answered = false;
};

}  // namespace quorva::videochat
