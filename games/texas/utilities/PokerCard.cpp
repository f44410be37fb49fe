/*
 * Checks card ids and orders cards with the ace on top.
 */
#include "games/texas/utilities/PokerCard.h"

namespace quorva::games::texas {

bool PokerCard::isValidId(std::int32_t cardId) {
    constexpr std::int32_t kLowest = 10;    // ace of suit 0
    constexpr std::int32_t kHighest = 143;  // high ace of suit 3
    constexpr std::int32_t kLastSuit = 3;
    // The last digit must be a suit too: 57 is in range but fails on 7.
    return cardId >= kLowest && cardId <= kHighest && cardId % 10 <= kLastSuit;
}

std::int32_t PokerCard::CompareTo(const PokerCard& other) const {
    if (index == other.index) {
        return attribute - other.attribute;
    }
    // An ace as 1 and one as 14 compare as 0.
    return cardPoint() - other.cardPoint();
}

}  // namespace quorva::games::texas
