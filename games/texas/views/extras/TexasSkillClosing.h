#pragma once

#include <cstdint>

#include "protocol/texas/TexasCodes.h"

namespace quorva::games::texas {

// The table states that close the shield picker and the peek view: the hand
// is not (or no longer) in its betting rounds.
inline bool ClosesSkillScreens(std::int32_t state) {
    using S = protocol::texas::TexasTableState;
    switch (static_cast<S>(state)) {
        case S::Waiting:
        case S::ReadyToStart:
        case S::ShowDown:
        case S::Calculate:
            return true;
        default:
            return false;
    }
}

}  // namespace quorva::games::texas
