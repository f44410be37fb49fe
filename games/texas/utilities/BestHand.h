#pragma once

#include <cstdint>
#include <vector>

#include "games/texas/utilities/HandType.h"
#include "games/texas/utilities/PokerCard.h"

namespace quorva::games::texas {

// The best hand found: the cards that make it, its category and its score.
// Points order hands across and within categories; kickers never count.
struct BestHand {
    std::vector<PokerCard> Cards;
    HandType Type{};
    std::int32_t Point = 0;
};

}  // namespace quorva::games::texas
