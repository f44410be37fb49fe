#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "games/texas/utilities/HandType.h"

// Test equipment for the evaluator: deals from the 52-card deck and ranks
// hands the plain way, by the best of every five-card subset.
namespace quorva::games::texas::testing {

// The card ids of the deck, ace as rank 1; from `lowest` up to the king and
// the ace (a short deck deals straights, flushes and royal flushes often).
inline std::vector<std::int32_t> deck(std::int32_t lowest = 2) {
    std::vector<std::int32_t> ids;
    for (std::int32_t rank = 1; rank <= 13; ++rank) {
        if (rank != 1 && rank < lowest) {
            continue;
        }
        for (std::int32_t suit = 0; suit < 4; ++suit) {
            ids.push_back(rank * 10 + suit);
        }
    }
    return ids;
}

inline std::vector<std::int32_t> deal(std::mt19937& rng, std::size_t count,
                                      std::int32_t lowest = 2) {
    std::vector<std::int32_t> ids = deck(lowest);
    for (std::size_t i = 0; i < count; ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, ids.size() - 1);
        std::swap(ids[i], ids[pick(rng)]);
    }
    ids.resize(count);
    return ids;
}

// The category of exactly five cards, by the standard hand order, and the
// ranks (2 to 14) the Point depends on: the top card for straights and
// flushes, the group for sets, both pairs, the top two for a high card.
struct Graded {
    HandType type;
    std::vector<int> key;
};

inline Graded gradeFive(const std::array<std::int32_t, 5>& ids) {
    std::array<int, 15> count{};
    std::array<int, 4> suits{};
    std::vector<int> ranks;
    for (const std::int32_t id : ids) {
        const int rank = id / 10 == 1 ? 14 : id / 10;
        ++count[rank];
        ++suits[id % 10];
        ranks.push_back(rank);
    }
    std::sort(ranks.rbegin(), ranks.rend());
    const bool flush = std::find(suits.begin(), suits.end(), 5) != suits.end();
    int top = 0;
    if (std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end()) {
        if (ranks[0] - ranks[4] == 4) {
            top = ranks[0];
        } else if (ranks == std::vector<int>{14, 5, 4, 3, 2}) {
            top = 5;
        }
    }
    std::vector<int> fours, threes, pairs;
    for (int r = 14; r >= 2; --r) {
        if (count[r] == 4)
            fours.push_back(r);
        if (count[r] == 3)
            threes.push_back(r);
        if (count[r] == 2)
            pairs.push_back(r);
    }
    if (flush && top == 14)
        return {HandType::RoyalFlush, {}};
    if (flush && top)
        return {HandType::StraightFlush, {top}};
    if (!fours.empty())
        return {HandType::FourOfAKind, fours};
    if (!threes.empty() && !pairs.empty())
        return {HandType::FullHouse, threes};
    if (flush)
        return {HandType::Flush, {ranks[0]}};
    if (top)
        return {HandType::Straight, {top}};
    if (!threes.empty())
        return {HandType::ThreeOfAKind, threes};
    if (pairs.size() == 2)
        return {HandType::TwoPairs, pairs};
    if (pairs.size() == 1)
        return {HandType::OnePair, pairs};
    return {HandType::HighCard, {ranks[0], ranks[1]}};
}

// The grade of each five-card set of the deck, computed once, when first
// asked for. A grade is kept as one number that orders like the category's
// strength, then its key: (strength + 1, key ranks, key length), 0 for none yet.
class FiveCardGrades {
  public:
    std::uint16_t of(const std::array<std::int32_t, 5>& ids) {
        std::uint16_t& code = codes_[indexOf(ids)];
        if (code == 0) {
            code = encode(gradeFive(ids));
        }
        return code;
    }

    static Graded decode(std::uint16_t code) {
        const int length = code & 3;
        const std::array<int, 2> ranks = {code >> 8 & 15, code >> 4 & 15};
        return {kOrder[(code >> 12) - 1], std::vector<int>(ranks.begin(), ranks.begin() + length)};
    }

  private:
    static constexpr std::array<HandType, 10> kOrder = {
        HandType::HighCard,      HandType::OnePair,   HandType::TwoPairs,  HandType::ThreeOfAKind,
        HandType::Straight,      HandType::Flush,     HandType::FullHouse, HandType::FourOfAKind,
        HandType::StraightFlush, HandType::RoyalFlush};

    static std::uint16_t encode(const Graded& g) {
        const auto at = std::find(kOrder.begin(), kOrder.end(), g.type) - kOrder.begin();
        int code = static_cast<int>(at + 1) << 12 | static_cast<int>(g.key.size());
        for (std::size_t i = 0; i < g.key.size(); ++i) {
            code |= g.key[i] << (8 - 4 * i);
        }
        return static_cast<std::uint16_t>(code);
    }

    // The set's number among all five-card sets: its places in the deck
    // (ace first, an ace given as 14 being the ace), ascending, ranked in
    // colexicographic order.
    static std::size_t indexOf(const std::array<std::int32_t, 5>& ids) {
        std::array<std::size_t, 5> places{};
        for (std::size_t i = 0; i < 5; ++i) {
            const std::int32_t rank = ids[i] / 10 == 14 ? 1 : ids[i] / 10;
            places[i] = static_cast<std::size_t>((rank - 1) * 4 + ids[i] % 10);
        }
        std::sort(places.begin(), places.end());
        std::size_t index = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            index += choose(places[i], i + 1);
        }
        return index;
    }

    static std::size_t choose(std::size_t n, std::size_t k) {
        if (n < k) {
            return 0;
        }
        std::size_t c = 1;
        for (std::size_t i = 0; i < k; ++i) {
            c = c * (n - i) / (i + 1);
        }
        return c;
    }

    std::vector<std::uint16_t> codes_ = std::vector<std::uint16_t>(2598960);
};

// The best category over every five-card subset of 5 to 7 cards; on equal
// categories, the larger key.
inline Graded gradeBest(const std::vector<std::int32_t>& ids, FiveCardGrades& grades) {
    const std::size_t n = ids.size();
    std::uint16_t best = 0;
    std::vector<bool> chosen(n, false);
    std::fill(chosen.end() - 5, chosen.end(), true);
    do {
        std::array<std::int32_t, 5> five{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (chosen[i])
                five[k++] = ids[i];
        }
        best = std::max(best, grades.of(five));
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    return FiveCardGrades::decode(best);
}

// Calls visit(cards) for every K-card subset of `deck`, in deck order, until
// it returns false. A card is placed as the walk reaches its level: going
// from one hand to the next rewrites only the cards that change.
template <std::size_t K, class Visit>
void forEachHand(const std::vector<std::int32_t>& deck, Visit visit) {
    std::array<std::int32_t, K> cards{};
    const auto walk = [&](const auto& self, std::size_t level, std::size_t from) -> bool {
        if (level == K) {
            return visit(std::as_const(cards));
        }
        for (std::size_t i = from; i + (K - level) <= deck.size(); ++i) {
            cards[level] = deck[i];
            if (!self(self, level + 1, i + 1)) {
                return false;
            }
        }
        return true;
    };
    walk(walk, 0, 0);
}

}  // namespace quorva::games::texas::testing
