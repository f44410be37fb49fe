#pragma once

#include "platform/engine/Routine.h"

namespace quorva::economy {

// The status request's failures since its last good reply, and the pending new try.
struct BonusStatusRetry {
    BonusStatusRetry() = default;
    ~BonusStatusRetry() { pending.stop(); }
    BonusStatusRetry(const BonusStatusRetry&) = delete;
    BonusStatusRetry& operator=(const BonusStatusRetry&) = delete;

    int failures = 0;
    engine::RoutineHandle pending;
};

}  // namespace quorva::economy
