/*
 * Pins the numbers and spellings of the Texas protocol codes: which parameter key carries an
 * event's payload, and which text a code, table state or suit gives. Expected values are literals,
 * so renumbering or renaming an enumerator fails here.
 */
#include <gtest/gtest.h>

#include "protocol/texas/TexasCodes.h"

namespace quorva::protocol::texas {
namespace {

TEST(TexasCodes, EveryEventHasItsFixedPayloadKey) {
    struct Row {
        int event;
        std::optional<int> key;
    };
    const Row rows[] = {
        {120, 108},          {121, 103}, {122, 109}, {123, 110},          {124, 106},
        {125, 105},          {126, 104}, {127, 111}, {128, 113},          {129, 114},
        {131, std::nullopt}, {135, 119}, {136, 122}, {130, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        const auto key = payloadKey(static_cast<TexasEventCode>(row.event));
        // Both sides become optional ints, so events 130 and 131 can expect no key at all.
        EXPECT_EQ(key ? std::optional<int>(static_cast<int>(*key)) : std::nullopt, row.key);
    }
}

TEST(TexasCodes, MembersAndLabels) {
    EXPECT_EQ(std::size(CodeTable<TexasOperationCode>::members), 13u);
    EXPECT_EQ(codeText(TexasOperationCode::UseShield), "UseShield");
    EXPECT_EQ(static_cast<int>(TexasOperationCode::ShowFaceDownCard), 110);
    EXPECT_EQ(tableStateLabel(TexasTableState::Waiting), "Waitting for new player");
    EXPECT_EQ(tableStateLabel(TexasTableState::Calculate), "Calculate");
    // A state number without a label gives an empty text.
    EXPECT_EQ(tableStateLabel(static_cast<TexasTableState>(8)), "");
    // The suit is the card number modulo 10: 11 gives 1, Clubs, and 133 gives 3, Hearts.
    EXPECT_EQ(codeName(static_cast<TypeOfSuit>(11 % 10)), "Clubs");
    EXPECT_EQ(codeName(static_cast<TypeOfSuit>(133 % 10)), "Hearts");
}

}  // namespace
}  // namespace quorva::protocol::texas
