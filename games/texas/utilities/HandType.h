#pragma once

#include <cstdint>

namespace quorva::games::texas {

// Hand categories; each value is the highest Point its category reaches.
enum class HandType : std::int32_t {
    RoyalFlush = 166,
    StraightFlush = 152,
    FourOfAKind = 138,
    FullHouse = 124,
    Flush = 110,
    Straight = 96,
    ThreeOfAKind = 82,
    TwoPairs = 68,
    OnePair = 41,
    HighCard = 27,
};

}  // namespace quorva::games::texas
