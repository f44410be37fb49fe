/*
 * Checks the fixed table of cards, the comparisons and lookups built on it, and the reader that
 * turns id numbers into references to the table's cards. An id is the rank times ten plus the suit
 * digit, and one shared object stands for each id, so tests may compare addresses as well as
 * values. The reader's test swaps the log sink for a capturing one and relies on scope ends, both
 * to make the reader report and to put the sink back.
 */
#include <set>
#include <string>

#include "games/tienlen/rules/CardIdReader.h"
#include "games/tienlen/rules/TienLenCardExtension.h"
#include "platform/log/Log.h"
#include "tests/games/tienlen/RulesFixture.h"

namespace quorva::games::tienlen {
namespace {

using testing::cards;
using testing::idsOf;

TEST(TienLenCards, TableHoldsEachCardOnce) {
    const auto& table = Stack::Cards();
    std::set<int> ids;
    // Zero lies below the smallest id, 30, so the first card passes the same strict comparison as
    // the rest; a repeated id would fail it.
    int previous = 0;
    for (const TienLenCard& card : table) {
        EXPECT_GT(card.id, previous) << "ascending";
        previous = card.id;
        ids.insert(card.id);
        EXPECT_EQ(card.id, card.index * 10 + card.attribute);
        EXPECT_GE(card.index, 3);
        EXPECT_LE(card.index, 15);
        EXPECT_LE(card.attribute, 3);
        EXPECT_EQ(Stack::getCard(card.id), &card) << "one shared object per id";
    }
    // Ranks 3 to 15 make 13, times four suits is 52.
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(table.front().id, 30);
    EXPECT_EQ(table.back().id, 153);
    // These probe the gaps as well as the ends: 34 and 39 have a valid rank but no such suit
    // digit, and 160 has a rank past 15. The smallest int is written as a subtraction because its
    // positive literal would not fit an int.
    for (int id : {0, -30, 29, 34, 39, 154, 160, 299, 1530, 2147483647, -2147483647 - 1}) {
        EXPECT_EQ(Stack::getCard(id), nullptr) << id;
    }
}

TEST(TienLenCards, OrderEqualityTextsAndPigs) {
    const TienLenCard& three = *Stack::getCard(30);
    const TienLenCard& two = *Stack::getCard(153);
    EXPECT_LT(three.CompareTo(&two), 0);
    // The result is the difference of the ids, 153 - 30 = 123, not just a sign.
    EXPECT_EQ(two.CompareTo(&three), 123);
    EXPECT_EQ(three.CompareTo(nullptr), 1);
    EXPECT_TRUE(three.Equals(Stack::getCard(30)));
    EXPECT_FALSE(three.Equals(nullptr));
    EXPECT_FALSE(three.Equals(Stack::getCard(31)));
    EXPECT_TRUE(three < two);
    // The constructor takes the id, then the suit digit, then the rank. This is a separate object
    // from the table's card, so equality cannot rest on addresses.
    EXPECT_EQ(TienLenCard(41, 1, 4), *Stack::getCard(41)) << "equal by id";
    EXPECT_EQ(Stack::getCard(142)->ToString(), "ID: 142, Index: 14, Attribute: 2");

    EXPECT_TRUE(TienLenCardExtension::IsPig(Stack::getCard(150)));
    EXPECT_FALSE(TienLenCardExtension::IsPig(Stack::getCard(143)));
    EXPECT_FALSE(TienLenCardExtension::IsPig(static_cast<const TienLenCard*>(nullptr)));

    const CardList hand = cards({152, 30, 150, 143, 151});
    const auto pigs = Stack::getPigCards(hand);
    ASSERT_TRUE(pigs);
    EXPECT_EQ(idsOf(*pigs), (std::vector<int>{152, 150, 151})) << "in the hand's order";
    const auto none = Stack::getPigCards(cards({30, 40}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // An empty hand gives no list at all, whereas a hand without twos gives an empty list; callers
    // have to tell the two apart.
    EXPECT_FALSE(Stack::getPigCards({}));
}

// The sink keeps a pointer to this object, so it must stay where it was built and outlive any
// logging. The destructor installs an empty sink, not whichever one was set before.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { log::setSink({}); }
};

TEST(TienLenCards, IdsBecomeSharedCardsAndStrayNumbersAreLeftOut) {
    LogCapture log;
    {
        // The reader gathers stray numbers across several calls and logs them when it is
        // destroyed, so the inner scope must end before the log is checked.
        CardIdReader reader("TienLenFlipCardInfo");
        const CardList first = reader.Cards(std::vector<std::int32_t>{30, 0, 153, 999, 41});
        const CardList second = reader.Cards(std::vector<std::int32_t>{-1, 35, 150});
        const CardList absent = reader.Cards(std::nullopt);
        EXPECT_EQ(idsOf(first), (std::vector<int>{30, 153, 41})) << "the server's order";
        EXPECT_EQ(&first[0].get(), Stack::getCard(30));
        EXPECT_EQ(idsOf(second), (std::vector<int>{150}));
        EXPECT_TRUE(absent.empty());
        EXPECT_EQ(reader.LeftOut(), (std::vector<std::int32_t>{0, 999, -1, 35}));
        EXPECT_TRUE(log.lines.empty()) << "logged once, when the message is done";
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "CardIdReader:: TienLenFlipCardInfo: left out numbers that are no card id: "
              "0 999 -1 35");

    log.lines.clear();
    const CardList clean = CardsFromIds(std::vector<std::int32_t>{140, 30}, "TienLenGameInfo");
    EXPECT_EQ(idsOf(clean), (std::vector<int>{140, 30}));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(CardsFromIds(std::vector<std::int32_t>{0}, "TienLenStatus").empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
}  // namespace quorva::games::tienlen
