/*
 * Pins the Tien Len code tables and the display texts tied to player statuses. A shared helper
 * walks a code table, checks that each name leads back to its value, and hands the name and number
 * pairs to the tests. These compare the pairs with literal lists, with the payload keys of events,
 * or with a second table that must stay identical.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/tienlen/StatusTexts.h"
#include "protocol/tienlen/TienLenCodes.h"

namespace quorva::protocol::tienlen {
namespace {

// Returns the members in table order, so callers can compare order as well as content. The name
// lookup is checked on the way, which makes a call useful even when its result is dropped.
template <class E>
std::vector<std::pair<std::string_view, int>> membersOf() {
    std::vector<std::pair<std::string_view, int>> out;
    for (const auto& m : CodeTable<E>::members) {
        out.emplace_back(m.name, static_cast<int>(m.value));
        EXPECT_EQ(codeFromName<E>(m.name), m.value) << CodeTable<E>::type << "." << m.name;
    }
    return out;
}

TEST(TienLenCodes, OperationsEventsAndKeys) {
    EXPECT_EQ(membersOf<TienLenOperationCode>(),
              (std::vector<std::pair<std::string_view, int>>{{"BuyIn", 71},
                                                             {"Move", 100},
                                                             {"Status", 101},
                                                             {"StartGame", 104},
                                                             {"SitDown", 105},
                                                             {"HoldCreditInfo", 107},
                                                             {"GiftInGame", 109}}));
    // These three calls are made only for the name lookup check inside the helper.
    membersOf<TienLenParameterKey>();
    membersOf<StateCode>();
    membersOf<GiftType>();

    // Every event but DealCard names its payload key, at the code minus 20.
    const std::vector<std::pair<int, int>> eventKeys = {
        {121, 101}, {122, 102}, {123, 103}, {124, 104}, {125, 105}, {126, 106}, {127, 107},
        {128, 108}, {130, 110}, {131, 111}, {132, 112}, {133, 113}, {136, 116}, {137, 117}};
    // Gathers the event codes met in the table, so the literal list can be compared with it in
    // both directions afterwards.
    std::set<int> seen;
    for (const auto& [name, code] : membersOf<TienLenEventCode>()) {
        seen.insert(code);
        const auto key = payloadKey(TienLenEventCode{code});
        // DealCard has no payload key, so the minus 20 rule below must not be applied to it.
        if (name == "DealCard") {
            EXPECT_FALSE(key);
            continue;
        }
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(static_cast<int>(*key), code - 20) << name;
    }
    // The literal list has 14 events and DealCard makes 15. With the equal count and the lookups
    // below, an event added to the table without a row here fails.
    EXPECT_EQ(seen.size(), eventKeys.size() + 1);
    for (const auto& [code, key] : eventKeys) {
        EXPECT_TRUE(seen.count(code)) << code;
        EXPECT_EQ(payloadKey(TienLenEventCode{code}), TienLenParameterKey{std::uint8_t(key)});
    }
    EXPECT_EQ(codeName(TienLenParameterKey{116}), "GiftAction");
    // Subtracting 20 is not enough for a lookup: 129 would give 109, which is a key, yet no such
    // event exists.
    EXPECT_FALSE(payloadKey(TienLenEventCode{129})) << "129 is no event, though 109 is a key";
    EXPECT_FALSE(payloadKey(TienLenEventCode{5}));
    EXPECT_FALSE(payloadKey(TienLenEventCode{400}));
}

// The two enums must agree member by member, because a number from either one selects the same
// entry of the status texts.
TEST(TienLenCodes, StatusAndTransferShareNamesNumbersAndTexts) {
    const auto statuses = membersOf<PlayerStatusCode>();
    EXPECT_EQ(statuses, membersOf<MoneyStreamingCode>());
    // The loop below indexes up to 30, so a shorter list has to stop the test here.
    ASSERT_EQ(statuses.size(), 31u);
    for (int n = 0; n < 31; ++n) {
        // Numbers run from 0 to 30 without gaps, so a member's position equals its number.
        EXPECT_EQ(statuses[n].second, n);
        EXPECT_EQ(statusTexts(n).value, n);
    }
    EXPECT_EQ(codeName(PlayerStatusCode{17}), "DoubleStraght3_Has3");

    struct Row {
        PlayerStatusCode status;
        std::string_view label, clearWin, transfer;
    };
    // A transfer text is either a template with {0} and {1} for the two players or a fragment that
    // begins with a space. Those spaces are compared too, so trimming the texts would fail.
    const Row rows[] = {
        {PlayerStatusCode::None, "", "", ""},
        {PlayerStatusCode::Freezy, "Bị nhốt", "", " frozen by "},
        {PlayerStatusCode::DoubleStraght3, "", "", "{0} fire Three-pair straight of pairs on {1}"},
        {PlayerStatusCode::PIG, "", "", " has unused Pig"},
        {PlayerStatusCode::FourOfAKind, "", "", "{0} fire Four of a kind on {1}"},
        {PlayerStatusCode::DoubleStraght5, "Ăn trắng", " has Five-pair straight of pairs", ""},
        {PlayerStatusCode::DoubleStraght4_Has3, "Ăn trắng",
         " has Four-pairs straight of pairs with 3 of spades in the first game", ""},
        {PlayerStatusCode::Win2, "Về nhì", "", ""},
        {PlayerStatusCode::Lose, "Về chót", "", ""},
        {PlayerStatusCode::FreezyHotCard, "Bị nhốt", "", " has unused hot cards"},
        {PlayerStatusCode::FreezyWin, "Ăn trắng", "", ""},
    };
    for (const Row& row : rows) {
        const auto& texts = statusTexts(row.status);
        EXPECT_EQ(texts.label, row.label) << codeName(row.status);
        EXPECT_EQ(texts.clearWin, row.clearWin) << codeName(row.status);
        EXPECT_EQ(texts.transfer, row.transfer) << codeName(row.status);
    }
    EXPECT_EQ(statusTexts(MoneyStreamingCode::DoubleStraght4).transfer,
              "{0} fire Four-pair straight of pairs on {1}");
    // One below the range, one past its end and one far outside. Each must give empty texts, while
    // codeText falls back to the decimal number, for example "31".
    for (int n : {-1, 31, 1000}) {
        const auto& texts = statusTexts(PlayerStatusCode{n});
        EXPECT_TRUE(texts.label.empty() && texts.clearWin.empty() && texts.transfer.empty()) << n;
        EXPECT_EQ(codeText(PlayerStatusCode{n}), std::to_string(n));
    }
}

}  // namespace
}  // namespace quorva::protocol::tienlen
