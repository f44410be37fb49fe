#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "games/texas/utilities/HandType.h"

namespace quorva::games::texas {

// A hand's category and score, as PokerHand::getBest gives them.
struct HandScore {
    HandType Type{};
    std::int32_t Point = 0;

    bool operator==(const HandScore&) const = default;
};

// Scores 5 to 7 card ids without building the hand: bit masks of the ranks
// per suit and rank counts packed four bits a rank, looked up in tables
// built once. None for another count, an id outside the card encoding or a
// card given twice (an ace as rank 1 and as 14 is the same card).
class FastHandEvaluator {
  public:
    static std::optional<HandScore> evaluate(std::span<const std::int32_t> cardIds);
};

}  // namespace quorva::games::texas
