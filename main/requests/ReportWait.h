#pragma once

#include "platform/engine/Routine.h"

namespace quorva::main {

// The watch over the report that is out: armed when the report is sent, ended
// by its reply; when it runs out first the player is told the report was not
// sent. One report at a time: a new one re-arms it.
struct ReportWait {
    static constexpr float ANSWER_SECONDS = 20.0f;

    engine::RoutineHandle watch;
};

}  // namespace quorva::main
