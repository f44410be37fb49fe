#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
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

// Categories in the standard order, weakest first.
inline int strength(HandType type) {
    constexpr std::array<HandType, 10> kOrder = {
        HandType::HighCard,      HandType::OnePair,   HandType::TwoPairs,  HandType::ThreeOfAKind,
        HandType::Straight,      HandType::Flush,     HandType::FullHouse, HandType::FourOfAKind,
        HandType::StraightFlush, HandType::RoyalFlush};
    return static_cast<int>(std::find(kOrder.begin(), kOrder.end(), type) - kOrder.begin());
}

// The best category over every five-card subset of 5 to 7 cards; on equal
// categories, the larger key.
inline Graded gradeBest(const std::vector<std::int32_t>& ids) {
    const std::size_t n = ids.size();
    Graded best{HandType::HighCard, {0, 0}};
    bool any = false;
    std::vector<bool> chosen(n, false);
    std::fill(chosen.end() - 5, chosen.end(), true);
    do {
        std::array<std::int32_t, 5> five{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (chosen[i])
                five[k++] = ids[i];
        }
        const Graded g = gradeFive(five);
        if (!any || strength(g.type) > strength(best.type) ||
            (g.type == best.type && g.key > best.key)) {
            best = g;
            any = true;
        }
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    return best;
}

}  // namespace quorva::games::texas::testing
