/*
 * Checks the tables that tie the dice protocol's enumeration numbers to names. A template helper
 * walks a whole table against an expected first and last number, and the second test pins single
 * names and numbers, looked up in both directions. Together they catch a member that is added,
 * dropped, renumbered or renamed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "protocol/dice/DiceCodes.h"
#include "protocol/dice/DiceKeys.h"

namespace quorva::protocol::dice {
namespace {

// Every number from first to last names exactly one member, in order, and
// no name repeats.
template <class E>
void coversRange(std::int32_t first, std::int32_t last) {
    const auto& members = CodeTable<E>::members;
    // A wrong size leaves this helper before the loop can index past the table. Only the helper
    // returns, so the other tables are still checked.
    ASSERT_EQ(std::size(members), static_cast<std::size_t>(last - first + 1)) << CodeTable<E>::type;
    std::set<std::string_view> names;
    for (std::int32_t i = 0; i <= last - first; ++i) {
        EXPECT_EQ(static_cast<std::int32_t>(members[i].value), first + i) << members[i].name;
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(members[i].name).second) << members[i].name;
    }
}

TEST(DiceCodes, EachTableCoversItsNumbers) {
    // Both ends are included, so 100 to 115 demands 16 members.
    coversRange<DiceOperationCode>(100, 115);
    coversRange<DiceEventCode>(160, 181);
    coversRange<DiceStateCode>(0, 17);
    coversRange<DiceCode>(1, 8);
    coversRange<DiceDealerTypeCode>(1, 2);
    coversRange<DiceTourTypeCode>(1, 3);
}

TEST(DiceCodes, NamesAreThoseTheServerAndTheLogsUse) {
    EXPECT_EQ(codeName(DiceEventCode::state_tour_initialize), "state_tour_initialize");
    EXPECT_EQ(static_cast<int>(DiceEventCode::state_tour_initialize), 174);
    // The code is built from its bare number, as it would be after arriving in a message.
    EXPECT_EQ(codeName(DiceEventCode{165}), "State_Waiting_For_Dealer");
    EXPECT_EQ(codeName(DiceStateCode{17}), "state_tour_waiting");
    EXPECT_EQ(codeText(DiceOperationCode{71}), "71");  // the room-level buy-in has no name here
    EXPECT_EQ(static_cast<int>(DiceCode::Small), 7);
    EXPECT_EQ(static_cast<int>(DiceCode::Big), 8);
    EXPECT_EQ(codeFromName<DiceParameterKey>("TourState"), DiceParameterKey{125});
}

}  // namespace
}  // namespace quorva::protocol::dice
