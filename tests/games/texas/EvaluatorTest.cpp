/*
 * Checks two ways of scoring a poker hand against each other and against a third.
 * PokerHand::getBest is the search, which also returns the chosen cards; FastHandEvaluator gives
 * type and point alone. Pinned hands fix exact results, random deals compare the search with the
 * oracle's best five-card subset, and full or random walks compare the fast path with the search.
 * The search sorts the larger lists it is given, so the tests hand it a copy or refill the list
 * before each call. The last test covers the guess made for hands of five and six cards.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/texas/utilities/FastHandEvaluator.h"
#include "games/texas/utilities/PokerHand.h"
#include "tests/games/texas/HandOracle.h"

namespace quorva::games::texas {
namespace {

using testing::deal;
using testing::gradeBest;

// An id is rank * 10 + suit, so 133 is the king of hearts and 10 the ace of spades. The order
// given is kept, which the sorting tests rely on.
CardList cards(std::initializer_list<std::int32_t> ids) {
    CardList out;
    for (const std::int32_t id : ids) {
        out.emplace_back(id);
    }
    return out;
}

std::vector<std::int32_t> idsOf(const CardList& list) {
    std::vector<std::int32_t> ids;
    for (const PokerCard& c : list) {
        ids.push_back(c.id);
    }
    return ids;
}

// Takes the list by value because getBest may reorder it. A refused hand records a failure and
// yields a default BestHand, so the caller can go on without dereferencing an empty optional.
BestHand best(CardList hand) {
    const auto found = PokerHand::getBest(hand);
    EXPECT_TRUE(found);
    return found.value_or(BestHand{});
}

// Suits: 0 spades, 1 clubs, 2 diamonds, 3 hearts; rank 1 is the ace.
TEST(PokerHand, PinnedHands) {
    struct Row {
        const char* name;
        CardList hand;
        HandType type;
        std::int32_t point;
        std::vector<std::int32_t> cards;  // empty: not pinned
    };
    // The expected cards are in the order getBest returns them, which differs by type: the wheel
    // runs from the five down to the ace, while high cards run upwards. The comparison is exact,
    // so a change of order alone fails a row.
    const Row rows[] = {
        {"royal flush with two small cards",
         cards({103, 113, 123, 133, 13, 20, 91}),
         HandType::RoyalFlush,
         166,
         {103, 113, 123, 133, 13}},
        {"royal flush beside a 10 of a lower suit",
         cards({103, 113, 123, 133, 13, 100}),
         HandType::RoyalFlush,
         166,
         {103, 113, 123, 133, 13}},
        {"royal flush given a high ace",
         cards({100, 110, 120, 130, 140, 21, 32}),
         HandType::RoyalFlush,
         166,
         {}},
        {"wheel of mixed suits with king and queen",
         cards({10, 21, 32, 43, 50, 131, 122}),
         HandType::Straight,
         87,
         {50, 43, 32, 21, 10}},
        {"ten to ace of mixed suits",
         cards({100, 111, 122, 133, 10, 20, 31}),
         HandType::Straight,
         96,
         {10, 133, 122, 111, 100}},
        {"nine to king of one suit",
         cards({92, 102, 112, 122, 132, 20, 31}),
         HandType::StraightFlush,
         151,
         {132, 122, 112, 102, 92}},
        {"six clubs and no straight",
         cards({21, 41, 61, 81, 91, 11, 32}),
         HandType::Flush,
         110,
         {41, 61, 81, 91, 11}},
        {"four of a kind with the best kicker",
         cards({70, 71, 72, 73, 20, 131, 50}),
         HandType::FourOfAKind,
         131,
         {73, 70, 71, 72, 131}},
        {"full house from two threes",
         cards({40, 41, 42, 90, 91, 93, 130}),
         HandType::FullHouse,
         119,
         {93, 90, 91, 42, 41}},
        {"three of a kind",
         cards({60, 61, 62, 20, 93, 130, 41}),
         HandType::ThreeOfAKind,
         74,
         {62, 60, 61, 130, 93}},
        {"aces and kings with a queen",
         cards({10, 11, 130, 131, 120}),
         HandType::TwoPairs,
         68,
         {11, 10, 131, 130, 120}},
        {"pair of twos",
         cards({20, 21, 130, 111, 90}),
         HandType::OnePair,
         29,
         {21, 20, 130, 111, 90}},
        {"ace and king high",
         cards({10, 131, 22, 43, 70}),
         HandType::HighCard,
         27,
         {22, 43, 70, 131, 10}},
        {"seven high", cards({70, 51, 42, 33, 20}), HandType::HighCard, 12, {20, 33, 42, 51, 70}},
        {"seven cards of high cards",
         cards({20, 31, 52, 63, 80, 111, 123}),
         HandType::HighCard,
         23,
         {52, 63, 80, 111, 123}},
        {"two nines in the hole", cards({90, 93}), HandType::OnePair, 36, {90, 93}},
        {"ace and king in the hole, unsorted", cards({10, 131}), HandType::HighCard, 27, {10, 131}},
        {"only the first two of four cards count",
         cards({131, 20, 21, 22}),
         HandType::HighCard,
         15,
         {131, 20, 21, 22}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BestHand hand = best(row.hand);
        EXPECT_EQ(hand.Type, row.type);
        EXPECT_EQ(hand.Point, row.point);
        if (!row.cards.empty()) {
            EXPECT_EQ(idsOf(hand.Cards), row.cards);
        }
        // The rows with two or four cards are checked against the search alone. Here the ids come
        // from row.hand, still in its written order because best() worked on a copy.
        if (row.hand.size() >= 5) {
            const auto ids = idsOf(row.hand);
            EXPECT_EQ(FastHandEvaluator::evaluate(ids), (HandScore{row.type, row.point}));
        }
    }
}

TEST(PokerHand, TwoCardsAreNotSorted) {
    CardList hole = cards({131, 10});
    const auto hand = PokerHand::getBest(hole);
    ASSERT_TRUE(hand);
    // hole is passed without a copy, so this sees any reordering of the caller's list; the next
    // line checks the returned cards separately. The point does not depend on the order: 13 + 14 =
    // 27.
    EXPECT_EQ(idsOf(hole), (std::vector<std::int32_t>{131, 10}));
    EXPECT_EQ(idsOf(hand->Cards), (std::vector<std::int32_t>{131, 10}));
    EXPECT_EQ(hand->Point, 27);
}

TEST(PokerHand, AnAceIsOneRankWhetherGivenAsOneOrFourteen) {
    // A pair of aces and the wheel with the ace given high.
    EXPECT_EQ(best(cards({11, 140, 20, 52, 93})).Type, HandType::OnePair);
    // 11 and 140 are aces of two suits written with different ranks, yet they must pair: 27 + 14 =
    // 41.
    EXPECT_EQ(best(cards({11, 140, 20, 52, 93})).Point, 41);
    // The ace given as 14 still plays below the two here, so the straight's top card is the five
    // and the point is 82 + 5 = 87, the lowest a straight can have.
    EXPECT_EQ(best(cards({140, 21, 32, 43, 50})).Point, 87);
    EXPECT_EQ(best(cards({140, 21})).Point, 16);
    EXPECT_EQ(best(cards({140, 11})).Point, 41);
}

TEST(PokerHand, RefusesCountsAndIdsOutsideTheEncoding) {
    // The bad ids sit among otherwise valid cards, so each of those lists is refused for that one
    // id, not for its size.
    const CardList refused[] = {
        cards({}),
        cards({10}),
        cards({10, 20, 30, 40, 50, 60, 70, 80}),
        cards({10, 20, 30, 40, 4}),    // rank 0
        cards({10, 20, 30, 40, 150}),  // rank 15
        cards({10, 20, 30, 40, 54}),   // suit 4
        cards({10, -21}),
    };
    for (const CardList& hand : refused) {
        SCOPED_TRACE(::testing::PrintToString(idsOf(hand)));
        // Both calls take a list they may change, so they work on a copy. A refusal shows as an
        // empty optional from getBest but as 0 from guessBestRankPoint.
        CardList copy = hand;
        EXPECT_FALSE(PokerHand::getBest(copy));
        EXPECT_EQ(PokerHand::guessBestRankPoint(copy), 0);
        const auto ids = idsOf(hand);
        EXPECT_FALSE(FastHandEvaluator::evaluate(ids));
    }
    // The same card twice is no hand for the fast path.
    const std::vector<std::int32_t> twice = {10, 20, 30, 40, 20};
    EXPECT_FALSE(FastHandEvaluator::evaluate(twice));
    // 140 is the ace of spades again, the same card as 10, so duplicates have to be detected after
    // both ace ranks are made one.
    const std::vector<std::int32_t> aceTwice = {10, 20, 30, 40, 140};
    EXPECT_FALSE(FastHandEvaluator::evaluate(aceTwice));
}

// Points of each category, and that a category's Point follows its key ranks
// alone: hands of one category and key never differ in Point.
TEST(PokerHand, AgreesWithTheBestOfAllFiveCardSubsets) {
    // The bounds fit one pattern up to the straight flush: the highest point of the category below
    // plus the key ranks, with the ace as 14. A pair of nines gives 27 + 9 = 36, aces and kings 41
    // + 14 + 13 = 68, a nine-high flush 96 + 9 = 105. The ranges never overlap, so a higher
    // category always has the higher point.
    const std::map<HandType, std::pair<int, int>> ranges = {
        {HandType::HighCard, {5, 27}},         {HandType::OnePair, {29, 41}},
        {HandType::TwoPairs, {46, 68}},        {HandType::ThreeOfAKind, {70, 82}},
        {HandType::Straight, {87, 96}},        {HandType::Flush, {103, 110}},
        {HandType::FullHouse, {112, 124}},     {HandType::FourOfAKind, {126, 138}},
        {HandType::StraightFlush, {143, 151}}, {HandType::RoyalFlush, {166, 166}},
    };
    // The fixed seed deals the same hands on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 rng(36);
    // Shared by all the samples, because it remembers each five-card grade once computed. A
    // seven-card hand looks up 21 subsets, and many of them recur between deals.
    testing::FiveCardGrades grades;
    std::map<std::pair<HandType, std::vector<int>>, std::int32_t> pointOfKey;
    std::map<HandType, int> seen;
    struct Sample {
        std::size_t count;
        std::int32_t lowest;  // of the deck dealt from
    };
    // Full decks seldom deal the top categories. Starting from 9 leaves 24 cards and from 10
    // leaves 20, which makes straight flushes and royal flushes common enough to be seen.
    for (const Sample sample :
         {Sample{5, 2}, Sample{6, 2}, Sample{7, 2}, Sample{7, 9}, Sample{6, 10}}) {
        for (int i = 0; i < 25000; ++i) {
            const std::vector<std::int32_t> ids = deal(rng, sample.count, sample.lowest);
            CardList hand;
            for (const std::int32_t id : ids) {
                hand.emplace_back(id);
            }
            const BestHand found = best(hand);
            const auto graded = gradeBest(ids, grades);
            ASSERT_EQ(found.Type, graded.type) << ::testing::PrintToString(ids);
            const auto [lo, hi] = ranges.at(found.Type);
            ASSERT_GE(found.Point, lo) << ::testing::PrintToString(ids);
            ASSERT_LE(found.Point, hi) << ::testing::PrintToString(ids);
            // emplace keeps the first point stored for a category and key, so each later hand with
            // that key is compared with the first one. Two pairs of nines with different kickers
            // must both give 36.
            const auto [it, fresh] =
                pointOfKey.emplace(std::pair{graded.type, graded.key}, found.Point);
            ASSERT_EQ(it->second, found.Point)
                << "kickers changed a point: " << ::testing::PrintToString(ids);
            ++seen[found.Type];
        }
    }
    // The short decks reach every category.
    EXPECT_EQ(seen.size(), ranges.size());
}

TEST(PokerHand, RoyalFlushIsFoundAmongOtherCardsOfItsRanks) {
    // Every suit, with each other card of a royal rank beside it.
    for (std::int32_t suit = 0; suit < 4; ++suit) {
        for (const std::int32_t rank : {1, 10, 11, 12, 13}) {
            for (std::int32_t other = 0; other < 4; ++other) {
                if (other == suit) {
                    continue;
                }
                // The five royal cards, a second card of one royal rank in another suit, and a two
                // that cannot help. The extra card makes a pair inside the run of ranks, and the
                // royal flush must still be found. The loops make 4 * 5 * 3 = 60 hands.
                CardList hand = cards({100 + suit, 110 + suit, 120 + suit, 130 + suit, 10 + suit,
                                       rank * 10 + other, 20 + other});
                SCOPED_TRACE(::testing::PrintToString(idsOf(hand)));
                const BestHand found = best(hand);
                EXPECT_EQ(found.Type, HandType::RoyalFlush);
                EXPECT_EQ(found.Point, 166);
            }
        }
    }
}

// The search's score of a hand, which it sorts in place.
std::optional<HandScore> searched(CardList& hand) {
    const auto found = PokerHand::getBest(hand);
    if (!found) {
        return std::nullopt;
    }
    // Keeps type and point and drops the chosen cards, because the fast path returns no cards to
    // compare them with.
    return HandScore{found->Type, found->Point};
}

// Builds a new list for each call, so the search's sorting never reaches ids and the caller can
// still print them as dealt.
std::optional<HandScore> literal(const std::vector<std::int32_t>& ids) {
    CardList hand;
    for (const std::int32_t id : ids) {
        hand.emplace_back(id);
    }
    return searched(hand);
}

// Every five-card hand, in slices that run side by side: slice s checks every
// kSlices-th hand of one walk over them all, so each hand is checked once.
constexpr std::size_t kSlices = 8;
// 52 choose 5, that is 52 * 51 * 50 * 49 * 48 / 120. It guards the walk itself: a skipped or
// repeated hand would change the count.
constexpr std::size_t kFiveCardHands = 2598960;

// The parameter is the slice number, from 0 to kSlices - 1.
class EveryFiveCardHand : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryFiveCardHand, FastEvaluatorEqualsTheSearch) {
    const std::size_t slice = GetParam();
    // The search sorts the list it is given: refilled in place for each hand.
    CardList list(5, PokerCard(10));
    std::size_t walked = 0;
    std::size_t checked = 0;
    testing::forEachHand<5>(testing::deck(), [&](const std::array<std::int32_t, 5>& five) {
        // walked goes up before the slice test decides, so it numbers every hand and all slices
        // agree on the numbering. Slice 3 checks hands 3, 11, 19 and so on; returning true moves
        // the walk on.
        if (walked++ % kSlices != slice) {
            return true;
        }
        ++checked;
        // The previous search left list sorted, so all five places are written again. five itself
        // stays untouched for the fast path and the message.
        for (std::size_t i = 0; i < five.size(); ++i) {
            list[i] = PokerCard(five[i]);
        }
        const auto fast = FastHandEvaluator::evaluate(five);
        const auto search = searched(list);
        if (fast != search) {
            ADD_FAILURE() << ::testing::PrintToString(five) << ": fast "
                          << ::testing::PrintToString(fast) << ", the search "
                          << ::testing::PrintToString(search);
            // Ends the walk at the first mismatch instead of reporting every later one. The counts
            // below then normally fail too, since the walk was cut short.
            return false;
        }
        return true;
    });
    EXPECT_EQ(walked, kFiveCardHands);
    // Rounds (kFiveCardHands - slice) / kSlices up, which is how many hand numbers leave the
    // remainder slice. Here 2598960 divides evenly by 8, so each slice checks 324870 hands.
    EXPECT_EQ(checked, (kFiveCardHands - slice + kSlices - 1) / kSlices);
}

// Range leaves out its end, giving slices 0 to 7. Each becomes a test of its own, which a runner
// can start in a separate process.
INSTANTIATE_TEST_SUITE_P(EveryFiveCardHandSlice, EveryFiveCardHand,
                         ::testing::Range<std::size_t>(0, kSlices));

TEST(FastHandEvaluator, EqualsTheSearchOnSixAndSevenCardHands) {
    std::mt19937 rng(7036);
    for (const std::size_t count : {6u, 7u}) {
        for (int i = 0; i < 200000; ++i) {
            const std::vector<std::int32_t> ids = deal(rng, count);
            ASSERT_EQ(FastHandEvaluator::evaluate(ids), literal(ids))
                << ::testing::PrintToString(ids);
        }
    }
}

// Every seven-card hand; a few minutes, so run by hand:
// tests_games_texas --gtest_also_run_disabled_tests --gtest_filter='*EverySeven*'
TEST(FastHandEvaluator, DISABLED_EqualsTheSearchOnEverySevenCardHand) {
    const std::vector<std::int32_t> all = testing::deck();
    std::vector<bool> chosen(52, false);
    // The seven marks start at the back, the lowest arrangement in sorted order. next_permutation
    // then goes through every choice of seven cards once and returns false after the last; any
    // other start would miss some.
    std::fill(chosen.end() - 7, chosen.end(), true);
    std::vector<std::int32_t> seven(7);
    std::size_t hands = 0;
    do {
        seven.clear();
        for (std::size_t i = 0; i < 52; ++i) {
            if (chosen[i]) {
                seven.push_back(all[i]);
            }
        }
        ASSERT_EQ(FastHandEvaluator::evaluate(seven), literal(seven))
            << ::testing::PrintToString(seven);
        ++hands;
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    // 52 choose 7, so the loop saw every hand.
    EXPECT_EQ(hands, 133784560u);
}

TEST(PokerHand, GuessBestRankPoint) {
    struct Row {
        const char* name;
        CardList hand;
        std::int32_t guess;
    };
    // Four and seven cards give 0; a guess is made for five or six. It is not the point of the
    // hand already held: four twos have point 126, yet that row expects 13.
    const Row rows[] = {
        {"four cards", cards({20, 31, 52, 73}), 0},
        {"seven cards", cards({20, 31, 52, 73, 90, 111, 133}), 0},
        {"five cards", cards({20, 21, 22, 23, 30}), 13},
        {"six cards, at best a pair", cards({20, 31, 72, 83, 120, 131}), 20},
        {"six cards with two pairs", cards({20, 21, 72, 73, 120, 131}), 34},
        {"six cards with a pair", cards({20, 21, 72, 93, 120, 131}), 41},
        {"six cards with four hearts", cards({23, 53, 93, 133, 70, 31}), 55},
        {"six cards, open-ended straight", cards({50, 61, 72, 83, 130, 21}), 48},
        {"six cards with three of a kind: a full house reached counts nothing more",
         cards({20, 21, 22, 73, 92, 131}), 41},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CardList hand = row.hand;
        EXPECT_EQ(PokerHand::guessBestRankPoint(hand), row.guess);
        // The held cards come back, sorted.
        CardList sorted = row.hand;
        // A stable sort leaves cards that CompareTo holds equal in their given order, so the
        // expected list is fully determined.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const PokerCard& a, const PokerCard& b) { return a.CompareTo(b) < 0; });
        // The order is checked only where a guess was made; what a guess of 0 does to the list is
        // left open.
        if (row.guess != 0) {
            EXPECT_EQ(idsOf(hand), idsOf(sorted));
        }
    }
}

}  // namespace
}  // namespace quorva::games::texas
