/*
 * Checks which card group may be played on another, and which groups count as hot, by running
 * tables of hand-picked groups through CanBeat and IsHotGroup. Rows hold plain card ids, which
 * make turns into validated groups just before the rule is called. The first table gives the group
 * on the table, the group played, the expected answer and, where it matters, the seat's standing
 * in the round. The rows share no state, so they can be added or reordered freely.
 */
#include <optional>

#include "games/tienlen/rules/BeatRule.h"
#include "tests/games/tienlen/RulesFixture.h"

namespace quorva::games::tienlen {
namespace {

using Ids = std::vector<int>;

// Groups by kind and size (no twos unless named).
const Ids kSingleAce = {143};
const Ids kSingleTwo = {150};
const Ids kHighSingleTwo = {153};
const Ids kPairTwos = {150, 151};
const Ids kHighPairTwos = {152, 153};
const Ids kTripleTwos = {150, 151, 152};
// Shares 151 and 152 with kTripleTwos, which one deck could not deal to two players. That does no
// harm here, because the comparison of equal kinds looks at the strongest cards, 153 against 152.
const Ids kHighTripleTwos = {151, 152, 153};
const Ids kFourTwos = {150, 151, 152, 153};
const Ids kPair = {80, 81};
const Ids kTriple = {80, 81, 82};
const Ids kFour = {60, 61, 62, 63};
const Ids kHighFour = {90, 91, 92, 93};
// The last card decides between straights of one length: this one ends in 83 and kStraight5High in
// 93, so the second beats the first and not the other way round.
const Ids kStraight5 = {40, 50, 60, 70, 83};
const Ids kStraight5High = {50, 60, 70, 80, 93};
const Ids kStraight6 = {40, 50, 60, 70, 80, 93};
const Ids kDs6 = {30, 31, 40, 41, 50, 51};
const Ids kDs6High = {100, 101, 110, 111, 120, 121};
const Ids kDs8 = {30, 31, 40, 41, 50, 51, 60, 61};
const Ids kDs8High = {70, 71, 80, 81, 90, 91, 100, 101};
const Ids kDs10 = {30, 31, 40, 41, 50, 51, 60, 61, 70, 71};
const Ids kDs12 = {30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81};

// Both dereferences are unchecked, so the ids must be real card ids that form a valid combination;
// a bad row is undefined behaviour, not a neat test failure. The list is a named local because
// Make sorts the list it is given.
GroupCard make(const Ids& ids) {
    CardList list;
    for (int id : ids) {
        list.emplace_back(*Stack::getCard(id));
    }
    return *GroupCard::Make(list).group;
}

struct Row {
    std::optional<Ids> previous;  // none: open table
    Ids played;
    bool beats;
    // Rows that leave this out get SeatRound's own defaults and so follow the ordinary rules; the
    // named seats below are for rows about a player who has passed.
    SeatRound seat = {};
};

// For this seat the strength of the previous group does not count: kDs8, with top card 61, is
// accepted even on kDs8High, whose top card is 101. The same flag changes nothing while the first
// one is true, as the last row of the matrix shows with four twos.
constexpr SeatRound kReadmitted{false, true};
constexpr SeatRound kPassed{false, false};

TEST(TienLenBeatRule, Matrix) {
    // Read a row as previous, then played. The exceptions do not simply grow with length, so a
    // longer group must not be assumed to win: on a pair of twos, four pairs are accepted but five
    // are refused, while on a single two both three pairs and six pairs are accepted. Each such
    // pairing needs its own row.
    const Row rows[] = {
        // Open table: any group.
        {std::nullopt, {30}, true},
        {std::nullopt, kStraight6, true},
        {std::nullopt, kDs6, true},
        {std::nullopt, kFourTwos, true},
        // Same kind and size: a higher strongest card.
        {kSingleAce, kSingleTwo, true},
        {Ids{140}, Ids{142}, true},
        {Ids{142}, Ids{140}, false},
        {kSingleAce, kSingleAce, false},
        {kPair, Ids{82, 83}, true},
        {Ids{82, 83}, kPair, false},
        {kTriple, Ids{90, 91, 92}, true},
        {kStraight5, kStraight5High, true},
        {kStraight5High, kStraight5, false},
        {kDs6, kDs6High, true},
        {kDs6High, kDs6, false},
        {kDs8, kDs8High, true},
        {kFour, kHighFour, true},
        {kHighFour, kFour, false},
        {kSingleTwo, kHighSingleTwo, true},
        {kPairTwos, kHighPairTwos, true},
        {kTripleTwos, kHighTripleTwos, true},
        // Different sizes or kinds without an exception.
        {kStraight5, kStraight6, false},
        {kStraight6, kStraight5High, false},
        {kSingleAce, kPair, false},
        {kPair, kTriple, false},
        {kSingleAce, kFour, false},
        {kSingleAce, kDs6, false},
        {kPair, kFour, false},
        {kTriple, kFour, false},
        {kTriple, kDs8, false},
        {kStraight5, kFour, false},
        {kStraight5, kDs6, false},
        // A single two.
        {kSingleTwo, kDs6, true},
        {kHighSingleTwo, kDs6, true},
        {kSingleTwo, kDs8, true},
        {kSingleTwo, kDs12, true},
        {kSingleTwo, kFour, true},
        {kSingleTwo, kFourTwos, true},
        {kSingleTwo, kPair, false},
        {kSingleTwo, kTriple, false},
        {kSingleTwo, kStraight5, false},
        {kSingleTwo, kSingleAce, false},
        // A pair of twos.
        {kPairTwos, kDs6, false},
        {kPairTwos, kDs8, true},
        {kPairTwos, kDs10, false},
        {kPairTwos, kFour, true},
        {kHighPairTwos, kFour, true},
        {kPairTwos, kTriple, false},
        {kPairTwos, kHighPairTwos, true},
        {kHighPairTwos, kPairTwos, false},
        // Three or four twos: nothing else.
        {kTripleTwos, kFour, false},
        {kTripleTwos, kDs8, false},
        {kTripleTwos, kDs12, false},
        {kTripleTwos, kFourTwos, false},
        {kFourTwos, kDs8, false},
        {kFourTwos, kDs12, false},
        // Three pairs.
        {kDs6, kFour, true},
        {kDs6High, kFour, true},
        {kDs6, kDs8, true},
        {kDs6High, kDs8, true},
        {kDs6, kDs10, false},
        {kDs6, kFourTwos, true},
        // Longer double straights: only one of the same length, higher.
        {kDs8, kFour, false},
        {kDs8, kDs10, false},
        {kDs8High, kDs8, false},
        {kDs10, kDs12, false},
        // A four of a kind.
        {kFour, kDs6, false},
        {kFour, kDs8, true},
        {kHighFour, kDs8, true},
        {kFour, kDs10, true},
        {kFour, kDs12, true},
        {kFour, kFourTwos, true},
        // Let back in by a hot group: an 8-card double straight only.
        {kFourTwos, kDs8, true, kReadmitted},
        {kTripleTwos, kDs8, true, kReadmitted},
        {std::nullopt, kDs8, true, kReadmitted},
        {kDs8High, kDs8, true, kReadmitted},
        {std::nullopt, Ids{30}, false, kReadmitted},
        {kSingleTwo, kDs6, false, kReadmitted},
        {kSingleTwo, kFour, false, kReadmitted},
        {kPairTwos, kDs10, false, kReadmitted},
        {kSingleAce, kSingleTwo, false, kReadmitted},
        // Passed and not let back in: tested like anyone.
        {kSingleAce, kSingleTwo, true, kPassed},
        {kFourTwos, kDs8, false, kPassed},
        {kFourTwos, kDs8, false, SeatRound{true, true}},
    };
    for (const Row& row : rows) {
        const GroupCard played = make(row.played);
        // Wrapping the built group in an optional gives both arms of the conditional a common
        // type. The local then owns the group for as long as the pointer passed below is in use.
        const std::optional<GroupCard> previous =
            row.previous ? std::optional(make(*row.previous)) : std::nullopt;
        // CanBeat learns of an open table through a null pointer, so the optional is turned into a
        // pointer here. The message prints both groups and both seat flags, since the rows have no
        // names to tell them apart.
        EXPECT_EQ(CanBeat(played, previous ? &*previous : nullptr, row.seat), row.beats)
            << "previous " << (previous ? previous->ToString() : "none") << "\nplayed "
            << played.ToString() << "\nseat " << row.seat.isOnLine << row.seat.isOnLineByHotCard;
    }
}

// Being hot is not the same as being strong: one, two or four twos are hot, yet three twos are
// not, although an ordinary four of a kind is.
TEST(TienLenBeatRule, HotGroups) {
    const std::pair<Ids, bool> rows[] = {
        {kSingleTwo, true}, {kHighPairTwos, true}, {kDs6, true},         {kDs12, true},
        {kFour, true},      {kFourTwos, true},     {kTripleTwos, false}, {kSingleAce, false},
        {kPair, false},     {kTriple, false},      {kStraight6, false},
    };
    for (const auto& [ids, hot] : rows) {
        EXPECT_EQ(IsHotGroup(make(ids)), hot) << make(ids).ToString();
    }
}

}  // namespace
}  // namespace quorva::games::tienlen
