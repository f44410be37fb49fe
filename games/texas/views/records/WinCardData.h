#pragma once

#include <cstdint>
#include <vector>

namespace quorva::games::texas {

// The board and hole cards of the winning hand.
struct WinCardData {
    std::vector<std::int32_t> Cards;
};

}  // namespace quorva::games::texas
