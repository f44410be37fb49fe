/*
 * Checks how a game's gift record is turned into the common action. The conversion accepts record
 * types that share field names but hold their receivers differently, either behind a shared
 * pointer or in an optional. The action then offers an event name chosen by the gift's kind.
 */
#include "common/gifts/ConvertUseGiftAction.h"

#include <gtest/gtest.h>

namespace quorva::common {
namespace {

// Shaped like the games' gift records.
struct GameGift {
    std::string GiftID;
    int GiftType = 0;
    long long Price = 0;
};
// A null pointer here means that the record names no receivers.
struct SharedReceiversRecord {
    GameGift Gift;
    std::string senderUserKey;
    std::shared_ptr<std::vector<std::string>> receivers;
};
// The same fields with the list held by value, where an empty optional means no receivers.
struct OptionalReceiversRecord {
    GameGift Gift;
    std::string senderUserKey;
    std::optional<std::vector<std::string>> receivers;
};

TEST(ConvertUseGiftAction, GiftKindPicksTheEventName) {
    struct Row {
        int kind;
        std::optional<std::string_view> event;
    };
    // Only kinds 0 to 3 have an event. Any other number is kept as it is and yields no name.
    const Row rows[] = {
        {0, "giftquick"},  {1, "giftstay"},   {2, "giftvip"},     {3, "gifteffect"},
        {4, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        ConvertUseGiftAction action(SharedReceiversRecord{{"Beer", row.kind, 0}, "u1", nullptr});
        EXPECT_EQ(static_cast<int>(action.GiftType), row.kind);  // taken over as its number
        EXPECT_EQ(action.eventName(), row.event);
    }
}

TEST(ConvertUseGiftAction, SharesTheRecordsReceivers) {
    SharedReceiversRecord record{
        {"Bomb", 3, 500},
        "sender",
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"})};
    ConvertUseGiftAction action(record);
    EXPECT_EQ(action.GiftId, "Bomb");
    EXPECT_EQ(action.SenderUserKey, "sender");
    // Compares the pointers and not the contents: the action holds the record's own list, so the
    // write below shows up in the record.
    ASSERT_EQ(action.Receivers, record.receivers);
    (*action.Receivers)[0] = "changed";
    EXPECT_EQ((*record.receivers)[0], "changed");
}

TEST(ConvertUseGiftAction, NoReceiversStaysNone) {
    EXPECT_EQ(ConvertUseGiftAction(SharedReceiversRecord{{"Kiss", 1, 0}, "s", nullptr}).Receivers,
              nullptr);
    EXPECT_EQ(
        ConvertUseGiftAction(OptionalReceiversRecord{{"Kiss", 1, 0}, "s", std::nullopt}).Receivers,
        nullptr);
    // A list held by value also ends up behind a pointer, so readers of the action deal with one
    // form only.
    auto listed = ConvertUseGiftAction(
        OptionalReceiversRecord{{"Kiss", 1, 0}, "s", std::vector<std::string>{"x"}});
    ASSERT_NE(listed.Receivers, nullptr);
    EXPECT_EQ(*listed.Receivers, std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace quorva::common
