/*
 * Checks the searches that pick a playable group of one kind out of a hand, optionally one not
 * weaker than a given group. Fixed hands first pin down which group is chosen when several would
 * do, including cases where a search gives up although a later run would serve. A seeded random
 * test then deals hands, builds opposing groups and checks that results are valid, come from the
 * hand and are strong enough. For groups of equal rank it also compares the answer with an
 * exhaustive search over the hand's subsets.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "tests/games/tienlen/RulesFixture.h"

namespace quorva::games::tienlen {
namespace {

using testing::cards;
using testing::group;
using testing::idsOf;

using Search = std::optional<GroupCard> (*)(std::span<const CardRef>, const GroupCard*);
using Ids = std::vector<int>;

// Reduces a search result to its ids, so that one comparison covers both the cards chosen and
// their order. A missing opponent reaches the search as a null pointer.
std::optional<Ids> found(Search search, const CardList& hand,
                         const std::optional<GroupCard>& compare = std::nullopt) {
    const auto result = search(hand, compare ? &*compare : nullptr);
    if (!result) {
        return std::nullopt;
    }
    return idsOf(result->Cards());
}

TEST(TienLenSearch, SameRankGroupsFromNeighbours) {
    const CardList hand = cards({142, 30, 150});
    EXPECT_EQ(found(Stack::GetSingle, hand), (Ids{30}));
    EXPECT_EQ(found(Stack::GetSingle, hand, group({143})), (Ids{150}));
    EXPECT_EQ(found(Stack::GetSingle, hand, group({142})), (Ids{142})) << "not weaker is enough";
    EXPECT_EQ(found(Stack::GetSingle, hand, group({153})), std::nullopt);
    EXPECT_EQ(found(Stack::GetSingle, {}), std::nullopt);

    const CardList fives = cards({52, 50, 51});
    // Sorted, the hand is 50, 51, 52, and pairs are taken from neighbouring cards. Against 50, 52
    // the first pair tops out at 51 and is too weak, so the next one, 51, 52, is chosen because an
    // equal top card is enough.
    EXPECT_EQ(found(Stack::GetDouble, fives), (Ids{50, 51}));
    EXPECT_EQ(found(Stack::GetDouble, fives, group({50, 52})), (Ids{51, 52}))
        << "the neighbours (1, 2), not (0, 2)";
    EXPECT_EQ(found(Stack::GetDouble, fives, group({60, 61})), std::nullopt);
    EXPECT_EQ(found(Stack::GetDouble, cards({30})), std::nullopt);
    EXPECT_EQ(found(Stack::GetDouble, cards({30, 41, 52})), std::nullopt);

    const CardList hand2 = cards({93, 40, 91, 41, 90, 42, 92, 153, 152, 151});
    EXPECT_EQ(found(Stack::GetTriple, hand2), (Ids{40, 41, 42}));
    EXPECT_EQ(found(Stack::GetTriple, hand2, group({70, 71, 72})), (Ids{90, 91, 92}));
    // Both neighbouring triples of nines end below 102, at 92 and 93, and the windows that mix
    // nines and twos fail on rank, so the search reaches the twos.
    EXPECT_EQ(found(Stack::GetTriple, hand2, group({100, 101, 102})), (Ids{151, 152, 153}));
    EXPECT_EQ(found(Stack::GetFourOfAKind, hand2), (Ids{90, 91, 92, 93}));
    EXPECT_EQ(found(Stack::GetFourOfAKind, hand2, group({100, 101, 102, 103})), std::nullopt);
    EXPECT_EQ(found(Stack::GetFourOfAKind, cards({90, 91, 92})), std::nullopt);
}

TEST(TienLenSearch, StraightTakesTheTopOfTheLowestLongEnoughRun) {
    const CardList hand = cards({30, 31, 40, 50, 60, 80, 90, 100});
    // Three cards ending in 52 must be matched. The first run in the hand is 30, 40, 50, 60, one
    // card too long, so its top three cards are kept, and 60 is above 52.
    const GroupCard three = group({32, 42, 52});
    const auto cut = Stack::GetStraight(hand, &three);
    ASSERT_TRUE(cut);
    EXPECT_EQ(idsOf(cut->Cards()), (Ids{40, 50, 60}));
    EXPECT_EQ(cut->Type(), GroupType::Straight);
    EXPECT_EQ(cut->WeakestCard().id, 40) << "the weakest card is the cut group's own";
    EXPECT_EQ(cut->StrongestCard().id, 60);

    // Without an opponent there is no length to match, so the run is returned whole.
    EXPECT_EQ(found(Stack::GetStraight, hand), (Ids{30, 40, 50, 60})) << "lowest suit per rank";
    // The first run tops out at 60, below 92, so unlike the double straight search this one goes
    // on to the next run.
    EXPECT_EQ(found(Stack::GetStraight, hand, group({70, 80, 92})), (Ids{80, 90, 100}));
    EXPECT_EQ(found(Stack::GetStraight, hand, group({40, 50, 60, 70, 81})), std::nullopt)
        << "no run of five";
    EXPECT_EQ(found(Stack::GetStraight, hand, group({110, 120, 130})), std::nullopt);
    // Sorted, this is 30, 33, 41, 42, 52; the first card of each rank is kept and the duplicates
    // do not break the run.
    EXPECT_EQ(found(Stack::GetStraight, cards({33, 41, 30, 42, 52})), (Ids{30, 41, 52}));
    EXPECT_EQ(found(Stack::GetStraight, cards({120, 130, 140, 150})), (Ids{120, 130, 140}));
    EXPECT_EQ(found(Stack::GetStraight, cards({130, 140, 150})), std::nullopt)
        << "a two never joins a straight";
    EXPECT_EQ(found(Stack::GetStraight, cards({30, 40})), std::nullopt);
    EXPECT_EQ(found(Stack::GetStraight, cards({30, 40, 60, 70, 80})), (Ids{60, 70, 80}));
}

// The run is chosen before it is compared with the opponent. These cases fix that order: once the
// first long enough run proves too weak, the answer is none, even if a later run would win.
TEST(TienLenSearch, DoubleStraightUsesTheFirstRunOfPairs) {
    const CardList hand = cards({30, 31, 40, 41, 50, 51, 90, 91, 100, 101, 110, 111, 143});
    EXPECT_EQ(found(Stack::GetDoubleStraight, hand), (Ids{30, 31, 40, 41, 50, 51}));
    // An opponent of eight cards needs four pairs, but both runs in this hand have three.
    EXPECT_EQ(found(Stack::GetDoubleStraight, hand, group({60, 61, 70, 71, 80, 81, 90, 92})),
              std::nullopt);
    // The first run ends in 51, below 61, and ends the search, although the run up to 111 is
    // stronger.
    EXPECT_EQ(found(Stack::GetDoubleStraight, hand, group({40, 42, 50, 52, 60, 61})), std::nullopt);
    EXPECT_EQ(found(Stack::GetDoubleStraight, hand, group({30, 32, 40, 42, 50, 53})), std::nullopt);
    EXPECT_EQ(found(Stack::GetDoubleStraight, hand, group({32, 33, 42, 43, 50, 51})),
              (Ids{30, 31, 40, 41, 50, 51}))
        << "the same top card is not weaker";

    const CardList longerLater = cards({30, 31, 40, 41, 50, 51, 70, 71, 80, 81, 90, 91, 100, 101});
    EXPECT_EQ(found(Stack::GetDoubleStraight, longerLater), (Ids{30, 31, 40, 41, 50, 51}));
    EXPECT_EQ(found(Stack::GetDoubleStraight, longerLater, group({30, 33, 40, 43, 50, 53})),
              std::nullopt)
        << "the first run is weaker; the later one is not tried";

    EXPECT_EQ(found(Stack::GetDoubleStraight, cards({30, 31, 32, 33, 40, 41, 50, 51})),
              (Ids{30, 31, 40, 41, 50, 51}))
        << "the second pair of a four is skipped";
    // Pairing starts from the weakest card, so 40 and 41 pair up and 42 is left over. The run then
    // covers four ranks and is returned with all eight cards.
    EXPECT_EQ(found(Stack::GetDoubleStraight, cards({40, 41, 42, 50, 51, 60, 61, 70, 72})),
              (Ids{40, 41, 50, 51, 60, 61, 70, 72}))
        << "the pair of a triple is its two weakest cards; a run may be longer than needed";
    EXPECT_EQ(found(Stack::GetDoubleStraight, cards({130, 131, 140, 141, 150, 151})), std::nullopt)
        << "pairs of twos take no part";
    EXPECT_EQ(found(Stack::GetDoubleStraight, cards({30, 31, 40, 41, 60, 61, 70, 71, 80, 81})),
              (Ids{60, 61, 70, 71, 80, 81}))
        << "a run of two pairs is dropped at the gap";
    EXPECT_EQ(found(Stack::GetDoubleStraight, cards({30, 31, 40, 41, 50})), std::nullopt);
}

// ---- seeded random oracle -------------------------------------------------

struct Kind {
    const char* name;
    GroupType type;
    Search search;
    // The straight kinds are left out because a search may rightly answer none while a suitable
    // group exists, as the double straight cases above show, so an exhaustive answer would
    // disagree.
    std::size_t sameRank;  // 0: no brute force
};

const Kind kKinds[] = {
    {"single", GroupType::Single, Stack::GetSingle, 1},
    {"double", GroupType::Double, Stack::GetDouble, 2},
    {"triple", GroupType::Triple, Stack::GetTriple, 3},
    {"four", GroupType::FourOfAKind, Stack::GetFourOfAKind, 4},
    {"straight", GroupType::Straight, Stack::GetStraight, 0},
    {"double straight", GroupType::DoubleStraight, Stack::GetDoubleStraight, 0},
};

// Both ends are included, so callers pass the last allowed value and not one past it.
int pick(std::mt19937& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}

// A random valid group of the kind, from the whole deck.
GroupCard randomGroup(std::mt19937& rng, GroupType type) {
    std::vector<int> suits = {0, 1, 2, 3};
    std::shuffle(suits.begin(), suits.end(), rng);
    CardList list;
    auto add = [&](int rank, int suit) { list.emplace_back(*Stack::getCard(rank * 10 + suit)); };
    switch (type) {
        case GroupType::Straight: {
            const int length = pick(rng, 3, 12);
            // The highest rank used is low + length - 1, which this bound keeps at 14 or less, so
            // no two enters. With length 12 the bounds meet and low must be 3.
            const int low = pick(rng, 3, 15 - length);
            for (int r = low; r < low + length; ++r) {
                add(r, pick(rng, 0, 3));
            }
            break;
        }
        case GroupType::DoubleStraight: {
            const int pairs = pick(rng, 3, 6);
            // The same limit counted in pairs: six pairs may start at 9 at the latest and then end
            // at 14.
            const int low = pick(rng, 3, 15 - pairs);
            for (int r = low; r < low + pairs; ++r) {
                // Shuffled again for each rank, so the two suits of a pair differ from one another
                // but vary from rank to rank.
                std::shuffle(suits.begin(), suits.end(), rng);
                add(r, suits[0]);
                add(r, suits[1]);
            }
            break;
        }
        default: {
            // Twos are allowed here, unlike in the straights, since rank 15 can form groups of
            // equal rank.
            const int rank = pick(rng, 3, 15);
            const std::size_t count = type == GroupType::Single   ? 1
                                      : type == GroupType::Double ? 2
                                      : type == GroupType::Triple ? 3
                                                                  : 4;
            // Taking the first entries of one shuffled suit list guarantees different cards;
            // drawing suits one by one could repeat a card.
            for (std::size_t i = 0; i < count; ++i) {
                add(rank, suits[i]);
            }
        }
    }
    auto made = GroupCard::Make(list);
    EXPECT_TRUE(made.group) << made.refusal;
    return *made.group;
}

// The lowest strongest-card id of any group of `count` equal-rank hand cards
// that is not weaker than `compare`; none when there is no such group.
std::optional<int> bruteForceSameRank(const CardList& hand, std::size_t count,
                                      const GroupCard* compare) {
    std::optional<int> best;
    const std::size_t n = hand.size();
    // Each mask is one subset of the hand, with bit i standing for card i. For 13 cards that is
    // 8191 subsets; the hand must stay below 32 cards, or the shift is no longer valid.
    for (std::uint32_t mask = 1; mask < (1u << n); ++mask) {
        if (static_cast<std::size_t>(std::popcount(mask)) != count) {
            continue;
        }
        std::optional<int> rank;
        int top = 0;
        bool same = true;
        for (std::size_t i = 0; i < n && same; ++i) {
            if (mask & (1u << i)) {
                const TienLenCard& card = hand[i];
                // The first chosen card has nothing to match and sets the rank; a later one of
                // another rank clears the flag, which also ends the loop.
                same = !rank || *rank == card.index;
                rank = card.index;
                top = std::max(top, card.id);
            }
        }
        // An equal top card counts as good enough, matching the searches. Among the groups that
        // qualify, the lowest top id is kept.
        if (same && (!compare || top >= compare->StrongestCard().id) && (!best || top < *best)) {
            best = top;
        }
    }
    return best;
}

TEST(TienLenSearch, RandomHandsAgainstAnOracle) {
    // The fixed seed makes a failure repeatable with the same standard library. The shuffle and
    // the distribution may produce other hands under a different one.
    std::mt19937 rng(20240531);
    CardList deck(Stack::Cards().begin(), Stack::Cards().end());
    int foundCount = 0;
    for (int round = 0; round < 400; ++round) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const CardList hand(deck.begin(), deck.begin() + 13);
        const std::vector<int> handIds = idsOf(hand);
        for (const Kind& kind : kKinds) {
            // One round in five, 80 of the 400, has no opponent. Otherwise the group is drawn from
            // the whole deck, so it may share cards with the hand, which does not matter to the
            // comparison.
            const std::optional<GroupCard> compare =
                round % 5 == 0 ? std::nullopt : std::optional(randomGroup(rng, kind.type));
            const GroupCard* beat = compare ? &*compare : nullptr;
            const auto result = kind.search(hand, beat);
            SCOPED_TRACE(std::string(kind.name) + " in " + ::testing::PrintToString(handIds) +
                         " against " + (compare ? compare->ToString() : "none"));
            EXPECT_EQ(idsOf(hand), handIds) << "the hand is never changed";
            if (result) {
                ++foundCount;
                EXPECT_EQ(result->Type(), kind.type);
                // checkCard sorts what it is given and needs a list it may change, so it gets a
                // copy of the result's cards.
                CardList copy(result->Cards().begin(), result->Cards().end());
                const auto again = GroupCard::checkCard(copy);
                EXPECT_EQ(again.Type, kind.type) << "a valid group: " << again.Refusal;
                for (const TienLenCard& card : result->Cards()) {
                    EXPECT_NE(std::find(handIds.begin(), handIds.end(), card.id), handIds.end())
                        << card.id << " is not in the hand";
                }
                // With no opponent CompareTo receives null and returns 1, so the check holds
                // without a separate branch.
                EXPECT_GE(result->CompareTo(beat), 0) << result->ToString();
                // A straight is cut to the opponent's length, but a double straight may be longer,
                // hence equality here and a lower bound below.
                if (kind.type == GroupType::Straight && compare) {
                    EXPECT_EQ(result->size(), compare->size());
                }
                if (kind.type == GroupType::DoubleStraight && compare) {
                    EXPECT_GE(result->size(), compare->size());
                }
            }
            if (kind.sameRank) {
                const auto best = bruteForceSameRank(hand, kind.sameRank, beat);
                EXPECT_EQ(result.has_value(), best.has_value()) << "none only when none exists";
                if (result && best) {
                    EXPECT_EQ(result->StrongestCard().id, *best) << "the weakest such group";
                }
            }
        }
    }
    // Guards against a test that passes because the searches hardly ever answer: more than 400 of
    // the 2400 calls must return a group.
    EXPECT_GT(foundCount, 400) << "the oracle saw enough results";
}

}  // namespace
}  // namespace quorva::games::tienlen
