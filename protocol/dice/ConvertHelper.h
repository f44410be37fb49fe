#pragma once

#include <cstdint>

#include "protocol/dice/DiceCodes.h"

namespace quorva::protocol::dice {

// The Small (sum 4 to 10) and Big (sum 11 to 17) rule of three dice.
class ConvertHelper {
  public:
    // Pictures of the result history strip.
    static constexpr std::int32_t PICTURE_NONE = 0;
    static constexpr std::int32_t PICTURE_SMALL = 7;
    static constexpr std::int32_t PICTURE_BIG = 8;
    // Sum 3 or 18: neither box wins.
    static constexpr std::int32_t PICTURE_EDGE = 9;

    // Small or Big; DiceCode 0 (no box) for any other sum.
    static DiceCode ConverToBigOrSmall(DiceCode dice1, DiceCode dice2, DiceCode dice3);
    // The history picture of the sum; PICTURE_NONE outside 3 to 18.
    static std::int32_t ConverToBigOrSmallInt(DiceCode dice1, DiceCode dice2, DiceCode dice3);

    // The box a sum of faces wins: Small, Big, or DiceCode 0.
    static DiceCode BoxOfSum(std::int64_t sum);
};

}  // namespace quorva::protocol::dice
