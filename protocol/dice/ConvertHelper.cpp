/*
 * Sorts the sum of three dice into Small, Big or neither, as a bet box or as a history picture.
 * Both conversions take their bounds from BoxOfSum, so box and picture cannot disagree.
 */
#include "protocol/dice/ConvertHelper.h"

namespace quorva::protocol::dice {
namespace {

constexpr std::int64_t kSmallMin = 4;
constexpr std::int64_t kSmallMax = 10;
constexpr std::int64_t kBigMin = 11;
constexpr std::int64_t kBigMax = 17;
constexpr std::int64_t kLowest = 3;
constexpr std::int64_t kHighest = 18;

std::int64_t sumOf(DiceCode a, DiceCode b, DiceCode c) {
    // The first operand is widened to 64 bits, so the sum cannot overflow even for codes that are
    // no die face.
    return std::int64_t{static_cast<std::int32_t>(a)} + static_cast<std::int32_t>(b) +
           static_cast<std::int32_t>(c);
}

}  // namespace

DiceCode ConvertHelper::BoxOfSum(std::int64_t sum) {
    if (sum >= kSmallMin && sum <= kSmallMax) {
        return DiceCode::Small;
    }
    if (sum >= kBigMin && sum <= kBigMax) {
        return DiceCode::Big;
    }
    return DiceCode{0};
}

DiceCode ConvertHelper::ConverToBigOrSmall(DiceCode dice1, DiceCode dice2, DiceCode dice3) {
    return BoxOfSum(sumOf(dice1, dice2, dice3));
}

std::int32_t ConvertHelper::ConverToBigOrSmallInt(DiceCode dice1, DiceCode dice2, DiceCode dice3) {
    const std::int64_t sum = sumOf(dice1, dice2, dice3);
    // BoxOfSum gives 0 for the edges and for impossible sums alike, so the edges are tested first:
    // 1+1+1 gives PICTURE_EDGE, while 0+0+0 falls through to PICTURE_NONE.
    if (sum == kLowest || sum == kHighest) {
        return PICTURE_EDGE;
    }
    switch (BoxOfSum(sum)) {
        case DiceCode::Big:
            return PICTURE_BIG;
        case DiceCode::Small:
            return PICTURE_SMALL;
        default:
            return PICTURE_NONE;
    }
}

}  // namespace quorva::protocol::dice
