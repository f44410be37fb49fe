#pragma once

#include <cstdint>

namespace quorva::games::texas {

// Chips moved in front of client seat Pos: the amount just bet and the seat's new stack in front.
struct BetViewData {
    std::int32_t Pos = 0;
    std::int64_t BetValue = 0;
    std::int64_t PotValue = 0;
};

}  // namespace quorva::games::texas
