#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/texas/utilities/BestHand.h"
#include "games/texas/utilities/PokerCard.h"

namespace quorva::games::texas {

using CardList = std::vector<PokerCard>;

// Best-hand search over card lists. The searches expect a list sorted
// ascending by CompareTo (getAllFlush sorts its own argument) and give none
// when the hand is not there. An ace counts as one rank whether given as
// rank 1 or 14.
class PokerHand {
  public:
    // The best hand of 2 to 7 cards; none for another count or an id outside
    // the card encoding. Five or more cards are sorted in place first; of 2
    // to 4 cards only the first two count, unsorted.
    static std::optional<BestHand> getBest(CardList& bases);

    // A rough improvement score of 5 or 6 held cards against the unseen
    // cards; 0 for another count or an id outside the encoding. Leaves
    // `bases` sorted.
    static std::int32_t guessBestRankPoint(CardList& bases);

    // The cards of `bases` not in `cards`, sorted.
    static CardList getRemainCard(const CardList& bases, const CardList& cards);
    // The first five cards of a suit holding five or more.
    std::optional<CardList> getFlush(const CardList& bases) const;
    // The whole flush suit, highest first.
    static std::optional<CardList> getAllFlush(CardList& bases);
    // The highest rank present exactly four, three or two times (for a pair
    // also three times, keeping two of them).
    static std::optional<CardList> getFourOfAKind(const CardList& bases);
    static std::optional<CardList> getThreeOfAKind(const CardList& bases);
    static std::optional<CardList> getPair(const CardList& bases);
    // The highest straight, from its top card down (5-4-3-2-ace for the lowest).
    static std::optional<CardList> getStraight(const CardList& bases);
    // 10, jack, queen, king and ace of one suit, in list order.
    static std::optional<CardList> getRoyalFlush(const CardList& bases);
};

}  // namespace quorva::games::texas
