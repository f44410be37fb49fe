/*
 * Checks how a list of cards is classified, what text explains a refusal, and how the resulting
 * groups sort, compare and print. A table of id lists goes through checkCard, which names the
 * kind, and then through Make, which either builds a group or hands back the same refusal. Both
 * work on the caller's list and leave it sorted by id, and groups refer to cards without copying
 * them. Later tests pin down that sorting, the shared card objects and the comparison by strongest
 * card.
 */
#include "tests/games/tienlen/RulesFixture.h"

namespace quorva::games::tienlen {
namespace {

using testing::cards;
using testing::group;
using testing::idsOf;

// Borrowed from GroupCard so that the rows follow its wording; the test spells this text out once,
// so a change to it still shows.
constexpr auto kHeo = GroupCard::kContainsPig;
constexpr auto kLinear = GroupCard::kNotLinear;

struct Row {
    std::vector<int> ids;
    GroupType type;
    // Left empty for a valid combination, and the loop relies on that: an empty refusal means that
    // Make must return a group.
    std::string_view refusal = {};
};

TEST(TienLenClassification, KindsAndRuleTexts) {
    EXPECT_EQ(kHeo, R"(Invalid straight, a straight can not contain "Heo" card)");
    // Which text is expected depends on the number of cards and on which check comes first. For
    // 90, 91, 92, 150 the two is reported, although the cards are no straight either. Three cards
    // with three different ranks, such as 30, 50, 70, get the straight text, but 40, 41, 60 holds
    // a pair and gets the three-card text. Six cards in pairs with a gap get the double straight
    // text, while five cards with a repeated rank get the not-linear one.
    const Row rows[] = {
        {{}, GroupType::Undefined, "cards must contain at least 1 card"},
        {{150}, GroupType::Single},
        {{30}, GroupType::Single},
        {{50, 53}, GroupType::Double},
        {{153, 150}, GroupType::Double},
        {{50, 60}, GroupType::Undefined, "Invalid double"},
        {{150, 151, 152}, GroupType::Triple},
        {{71, 73, 70}, GroupType::Triple},
        {{140, 130, 150}, GroupType::Undefined, kHeo},
        {{120, 130, 140}, GroupType::Straight},
        {{30, 41, 52}, GroupType::Straight},
        {{30, 50, 70}, GroupType::Undefined, "Invalid Straight"},
        {{40, 41, 60}, GroupType::Undefined, "Invalid three cards"},
        {{30, 40, 41}, GroupType::Undefined, "Invalid three cards"},
        {{150, 151, 152, 153}, GroupType::FourOfAKind},
        {{90, 91, 92, 93}, GroupType::FourOfAKind},
        {{40, 41, 50, 51}, GroupType::Undefined, kLinear},
        {{110, 120, 130, 140}, GroupType::Straight},
        {{120, 130, 140, 150}, GroupType::Undefined, kHeo},
        {{90, 91, 92, 150}, GroupType::Undefined, kHeo},
        {{30, 40, 50, 70}, GroupType::Undefined, kLinear},
        {{30, 31, 40, 41, 50, 51}, GroupType::DoubleStraight},
        {{30, 31, 40, 41, 50, 60}, GroupType::Undefined, "Invalid double straight"},
        {{30, 31, 40, 41, 50, 51, 52, 53}, GroupType::Undefined, "Invalid double straight"},
        {{30, 31, 40, 41, 60, 61}, GroupType::Undefined, "Invalid double straight"},
        {{30, 31, 40, 41, 50}, GroupType::Undefined, kLinear},
        {{30, 40, 50, 60, 70, 80}, GroupType::Straight},
        {{30, 40, 50, 60, 70}, GroupType::Straight},
        {{30, 40, 50, 70, 80}, GroupType::Undefined, kLinear},
        {{130, 131, 140, 141, 150, 151}, GroupType::Undefined, kHeo},
        {{100, 110, 120, 130, 140, 150}, GroupType::Undefined, kHeo},
        // The longest straight, three to ace, and a 12-card double straight.
        {{30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 143}, GroupType::Straight},
        {{30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 81}, GroupType::DoubleStraight},
        {{90, 91, 100, 101, 110, 111, 120, 121, 130, 131, 140, 141}, GroupType::DoubleStraight},
        // Thirteen cards: one rank more than a straight can hold.
        {{30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}, GroupType::Undefined, kHeo},
        {{30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 141}, GroupType::Undefined, kLinear},
        // Every rank below the two paired: the largest combination there is.
        {{30, 31, 40,  41,  50,  51,  60,  61,  70,  71,  80,  81,
          90, 91, 100, 101, 110, 111, 120, 121, 130, 131, 140, 141},
         GroupType::DoubleStraight},
    };
    for (const Row& row : rows) {
        CardList list;
        for (int id : row.ids) {
            list.emplace_back(*Stack::getCard(id));
        }
        // This call already sorts the list, so Make below receives sorted cards. Unsorted input to
        // Make is covered by the next test.
        const auto check = GroupCard::checkCard(list);
        SCOPED_TRACE(::testing::PrintToString(row.ids));
        EXPECT_EQ(check.Type, row.type);
        EXPECT_EQ(check.Refusal, row.refusal);

        const auto made = GroupCard::Make(list);
        EXPECT_EQ(made.group.has_value(), row.refusal.empty());
        EXPECT_EQ(made.refusal, row.refusal);
        if (made.group) {
            EXPECT_EQ(made.group->Type(), row.type);
            EXPECT_EQ(made.group->size(), row.ids.size());
            // Taken from the row's ids, which keep their written order, so the expectation does
            // not lean on the sorting under test.
            EXPECT_EQ(made.group->WeakestCard().id,
                      *std::min_element(row.ids.begin(), row.ids.end()));
            EXPECT_EQ(made.group->StrongestCard().id,
                      *std::max_element(row.ids.begin(), row.ids.end()));
        }
    }
}

// Callers can see their list reordered, even by a refused call, so code that needs the original
// order has to pass a copy.
TEST(TienLenClassification, SortsTheCallersListInPlace) {
    CardList list = cards({70, 50, 60});
    const auto made = GroupCard::Make(list);
    ASSERT_TRUE(made.group);
    EXPECT_EQ(idsOf(list), (std::vector<int>{50, 60, 70}));
    EXPECT_EQ(idsOf(made.group->Cards()), (std::vector<int>{50, 60, 70}));
    EXPECT_EQ(made.group->WeakestCard().id, 50);
    EXPECT_EQ(made.group->StrongestCard().id, 70);
    EXPECT_EQ(&made.group->StrongestCard(), Stack::getCard(70)) << "the shared card";

    CardList refused = cards({60, 31, 50});
    EXPECT_FALSE(GroupCard::Make(refused).group);
    EXPECT_EQ(idsOf(refused), (std::vector<int>{31, 50, 60})) << "sorted even when refused";

    // Has the id of a table card but is a different object. The list stores references, so this
    // local must outlive it.
    const TienLenCard foreign(61, 1, 6);
    CardList mixed = cards({70, 50, 60});
    mixed.emplace_back(foreign);
    // Repeats the reference to 70 that is still first in the unsorted list, giving five entries
    // with a tie for the sort to handle.
    mixed.push_back(mixed[0]);
    GroupCard::checkCard(mixed);
    EXPECT_EQ(idsOf(mixed), (std::vector<int>{50, 60, 61, 70, 70}))
        << "a card from outside the table, and one card twice, still sort";

    CardList pair = cards({53, 50});
    const auto double_ = GroupCard::Make(pair);
    ASSERT_TRUE(double_.group);
    EXPECT_EQ(double_.group->StrongestCard().id, 53);
    EXPECT_EQ(idsOf(pair), (std::vector<int>{50, 53}));
}

// The comparison is a difference of strongest ids: 70 - 53 = 17 for the straight against the pair,
// and -17 the other way. A single 53 therefore ties with the pair 50, 53, which is why legality of
// a play cannot be read from this result alone.
TEST(TienLenClassification, ComparisonByStrongestCardAndLogText) {
    const GroupCard single = group({53});
    const GroupCard pair = group({50, 53});
    const GroupCard straight = group({70, 50, 60});
    EXPECT_EQ(single.CompareTo(&pair), 0) << "kinds and sizes play no part";
    EXPECT_EQ(straight.CompareTo(&pair), 17);
    EXPECT_EQ(pair.CompareTo(&straight), -17);
    EXPECT_EQ(pair.CompareTo(nullptr), 1);

    EXPECT_EQ(straight.ToString(),
              "[MoveType: Straight3, Weakest Card: 50, Strongest Card: 70, Cards[0] = 50, "
              "Cards[1] = 60, Cards[2] = 70");
    EXPECT_EQ(pair.ToString(),
              "[MoveType: Double, Weakest Card: 50, Strongest Card: 53, Cards[0] = 50, "
              "Cards[1] = 53");
    // The prefix is 27 characters long and ends after the comma, so it shows that a double
    // straight prints no card count, unlike Straight3 above.
    EXPECT_EQ(group({30, 31, 40, 41, 50, 51}).ToString().substr(0, 27),
              "[MoveType: DoubleStraight, ");
}

}  // namespace
}  // namespace quorva::games::tienlen
