/*
 * Checks that the Tien Len message objects keep their JSON form in both directions and that bad
 * input is refused with a useful reason. Round trips decode a literal text, write it again and
 * compare the strings, so member names, order, nulls and 64-bit amounts are all pinned. Further
 * tests build requests from code and compare what is written, decode a table status with gaps and
 * unknown members, and match decoder errors against the path of the failing member.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/tienlen/PlayerItem.h"
#include "protocol/tienlen/TienLenMessages.h"
#include "protocol/tienlen/UseGiftAction.h"

namespace quorva::protocol::tienlen {
namespace {

// The text read into a T and written back unchanged.
template <class T>
void expectRoundTrip(std::string_view text) {
    // On failure both the reason and the text are printed, because many objects go through this
    // helper and the line number reported is the helper's own.
    std::string error;
    const auto value = json::decode<T>(text, &error);
    ASSERT_TRUE(value) << error << "\n" << text;
    EXPECT_EQ(json::write(*value), text);
}

// The amounts are chosen to expose rounding and narrowing. HoldCredit is 2^53 + 1, the first whole
// number a double cannot hold, and BuyInCredit is the largest signed 64-bit value.
constexpr std::string_view kSeat =
    R"({"UserKey":"u-1","UserName":"lan_88","AvatarKey":"a/1.png","GenderKey":"female",)"
    R"("HoldCredit":9007199254740993,"BuyInCredit":9223372036854775807,"RemainTime":17,)"
    R"("RemainCards":9,"PlayingCards":[30,31],"Status":24,"isOnGame":true,"ThinkingTime":30,)"
    R"("isOnLine":true,"isOnLineByHotCard":false})";

// A seat record that is present but blank. This differs from a null entry in Players, and the
// status text below contains both.
constexpr std::string_view kEmptySeat =
    R"({"UserKey":null,"UserName":null,"AvatarKey":null,"GenderKey":null,"HoldCredit":0,)"
    R"("BuyInCredit":0,"RemainTime":0,"RemainCards":0,"PlayingCards":null,"Status":0,)"
    R"("isOnGame":false,"ThinkingTime":0,"isOnLine":false,"isOnLineByHotCard":false})";

TEST(TienLenMessages, EveryObjectRoundTrips) {
    const std::string seat(kSeat);
    expectRoundTrip<PlayerItem>(kSeat);
    expectRoundTrip<PlayerItem>(kEmptySeat);
    expectRoundTrip<SitDownInfo>(
        R"({"UserKey":"u-1","UserName":"lan","index":3,"isSitDown":true,"BuyInCredit":-5})");
    // Credit is the smallest signed 64-bit value, the opposite limit to the one in kSeat.
    expectRoundTrip<BuyinInfo>(R"({"UserKey":"u-1","index":1,"Credit":-9223372036854775808})");
    expectRoundTrip<CardItem>(R"({"Cards":[153,30]})");
    expectRoundTrip<MoneyStreamingItem>(
        R"({"From":4,"To":0,"Credit":1000,"FromCurrentCredit":0,"ToCurrentCredit":5000,)"
        R"("Status":10,"Message":""})");
    expectRoundTrip<TienLenBetInfo>(R"({"BetType":1,"Cards":[30,31]})");
    expectRoundTrip<TienLenBuyin>(R"({"buyinInfo":{"UserKey":"k","index":2,"Credit":70}})");
    // An absent hand, a hand whose Cards is null and a hand with an empty list look alike to a
    // careless reader. All three must be written back as they came.
    expectRoundTrip<TienLenFlipCardInfo>(
        R"({"CardItems":[{"Cards":[30]},null,{"Cards":null},{"Cards":[]}],)"
        R"("HotCardItems":[null,null,null,null],"ClearWinCards":null,"isClearWin":true,)"
        R"("isClearWinByFiveOrSixDoubles":true})");
    expectRoundTrip<TienLenForceCard>(R"({"cardId":30})");
    expectRoundTrip<TienLenGameInfo>(R"({"LatestCards":[50,51],"TableState":2})");
    expectRoundTrip<TienLenHoldCreditInfo>(R"({"infos":["a",null,"","d"]})");
    expectRoundTrip<TienLenMoneyStreamingInfo>(
        R"({"MoneyStreamingItems":[{"From":0,"To":1,"Credit":7,"FromCurrentCredit":1,)"
        R"("ToCurrentCredit":2,"Status":3,"Message":null},null]})");
    expectRoundTrip<TienLenPrivateCardInfo>(R"({"Cards":[30,41,52,63,74,85,96,107,118,129]})");
    expectRoundTrip<TienLenProgressiveItem>(R"({"Prize":123456789012345,"LastWinName":"Trần"})");
    expectRoundTrip<TienLenSitDown>(R"({"sitDownInfo":null})");
    // This object has no members to write, so its whole text is a pair of braces.
    expectRoundTrip<TienLenStartGame>("{}");
    // Four seats cover a full record, a blank record and two nulls. HoldSSlotUserName likewise
    // mixes empty texts with null, which must not be merged into one form.
    expectRoundTrip<TienLenStatus>(
        R"({"TableState":2,"Players":[)" + seat + R"(,null,)" + std::string(kEmptySeat) +
        R"(,null],"LatestCards":[140],"CurrentPlaying":"u-1","HoldInfo":"hold",)"
        R"("HoldAmount":50000,"HoldSSlotUserName":["","lan",null,""],"OwnCards":null,)"
        R"("ForceCard":-1,"UnSitHolderCredit":20000})");
    expectRoundTrip<TienLenStepInfo>(R"({"CurrentPlayer":)" + seat + R"(,"PrevPlayer":null})");
    expectRoundTrip<TienLenWin>(R"({"userKey":"u-1","WinStatus":27,"UserCredit":-400})");
    expectRoundTrip<TienLenGiftItem>(R"({"GiftType":3,"GiftID":"rose","Price":5,"VipOnly":true})");
    expectRoundTrip<UseGiftAction>(
        R"({"Gift":{"GiftType":1,"GiftID":"beer","Price":0,"VipOnly":false},)"
        R"("senderUserKey":"u-2","receivers":["u-1","u-3"],"additionalData":"x"})");
}

// Builds each request as calling code would and compares the text, so a changed default in an
// object shows up here as a changed message.
TEST(TienLenMessages, RequestsAsTheServerReadsThem) {
    // A pass leaves Cards unset, which is written as null and not as an empty list.
    TienLenBetInfo pass;
    pass.BetType = kBetPass;
    EXPECT_EQ(json::write(pass), R"({"BetType":0,"Cards":null})");
    TienLenBetInfo play;
    play.BetType = kBetPlay;
    play.Cards = std::vector<std::int32_t>{30, 31};
    EXPECT_EQ(json::write(play), R"({"BetType":1,"Cards":[30,31]})");

    TienLenSitDown sit;
    // The values are given by position, so reordering the members of SitDownInfo changes what this
    // request means or stops it compiling.
    sit.sitDownInfo = SitDownInfo{"u-1f3a", "lan_88", 2, true, 1500000};
    EXPECT_EQ(json::write(sit), R"({"sitDownInfo":{"UserKey":"u-1f3a","UserName":"lan_88",)"
                                R"("index":2,"isSitDown":true,"BuyInCredit":1500000}})");
    TienLenSitDown stand;
    // Puts a blank record in place. Without this call the member would be written as null instead
    // of an object with isSitDown false.
    stand.sitDownInfo.emplace();
    EXPECT_EQ(json::write(stand), R"({"sitDownInfo":{"UserKey":null,"UserName":null,)"
                                  R"("index":0,"isSitDown":false,"BuyInCredit":0}})");

    UseGiftAction toAll;
    // Gift has to be created before its GiftID can be set; its other members keep their defaults
    // of 0 and false.
    toAll.Gift.emplace().GiftID = "rose";
    // Empty texts are set on purpose, since an unset text is written as null. receivers stays
    // unset and does go out as null.
    toAll.senderUserKey = "";
    toAll.additionalData = "";
    EXPECT_EQ(json::write(toAll),
              R"({"Gift":{"GiftType":0,"GiftID":"rose","Price":0,"VipOnly":false},)"
              R"("senderUserKey":"","receivers":null,"additionalData":""})");
    // Only the receivers change in this copy, so the check looks for that one fragment and not the
    // whole text.
    UseGiftAction toOne = toAll;
    toOne.receivers = std::vector<std::string>{"u-3"};
    EXPECT_NE(json::write(toOne).find(R"("receivers":["u-3"])"), std::string::npos);
}

// Decodes a partial status. Members come in a different order from the written one, one of them is
// unknown and holds nested data, and several are missing; none of this may make the decode fail.
TEST(TienLenMessages, StatusWithEmptySeatsAndHeldSeat) {
    std::string error;
    const auto status = json::decode<TienLenStatus>(
        R"({"Players":[null,)" + std::string(kSeat) +
            R"(,null,null],"HoldSSlotUserName":["lan",null,"",""],"TableState":9,)"
            R"("Future":{"x":[1,2]},"ForceCard":132})",
        &error);
    ASSERT_TRUE(status) << error;
    // Players must be present and hold four entries before the lines below index into it.
    ASSERT_TRUE(status->Players);
    ASSERT_EQ(status->Players->size(), 4u);
    EXPECT_FALSE((*status->Players)[0]) << "a null seat stays empty, not a default record";
    ASSERT_TRUE((*status->Players)[1]);
    // A decoder that went through a double would return 9007199254740992 here.
    EXPECT_EQ((*status->Players)[1]->HoldCredit, 9007199254740993) << "64-bit amounts exact";
    EXPECT_EQ((*status->Players)[1]->BuyInCredit, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ((*status->Players)[1]->Status, PlayerStatusCode::Win1);
    EXPECT_EQ((*status->HoldSSlotUserName)[0], "lan");
    EXPECT_FALSE((*status->HoldSSlotUserName)[1]);
    EXPECT_EQ(static_cast<int>(status->TableState), 9) << "a number naming no state is kept";
    EXPECT_EQ(status->ForceCard, 132);
    EXPECT_FALSE(status->LatestCards) << "missing members keep their defaults";
    EXPECT_FALSE(status->CurrentPlaying);
    EXPECT_EQ(status->HoldAmount, 0);
    EXPECT_EQ(status->UnSitHolderCredit, 0);
}

// A refused text must name the member at fault by its path, with list positions in brackets, so
// that a bad message can be traced to one value.
TEST(TienLenMessages, DecodeFailuresNameTheReason) {
    struct Row {
        const char* what;
        std::string text;
        std::string_view reason;
    };
    // Each reason is only a part of the expected message. The width cases sit just past a limit:
    // 2147483648 is one more than a 32-bit signed maximum, and 4294967296 would become 0 if it
    // were cut to 32 bits.
    const Row statusRows[] = {
        {"not JSON", R"({"TableState":2,)", "invalid JSON"},
        {"a list, not an object", "[]", "expected object"},
        {"null, not an object", "null", "expected object, got null"},
        {"text for a number", R"({"HoldAmount":"5"})", "TienLenStatus.HoldAmount: expected i64"},
        {"32-bit field out of width", R"({"ForceCard":2147483648})",
         "TienLenStatus.ForceCard: 2147483648 is out of range for i32"},
        {"64-bit amount out of width", R"({"HoldAmount":9223372036854775808})",
         "TienLenStatus.HoldAmount"},
        {"fraction for a card id", R"({"LatestCards":[30.5]})", "TienLenStatus.LatestCards[0]"},
        {"null card id", R"({"OwnCards":[30,null]})", "TienLenStatus.OwnCards[1]"},
        {"seat of the wrong type", R"({"Players":[5]})", "TienLenStatus.Players[0]"},
        {"state out of width", R"({"TableState":4294967296})", "TienLenStatus.TableState"},
        {"nested member", R"({"Players":[{"RemainCards":true}]})",
         "TienLenStatus.Players[0].RemainCards"},
        {"null flag", R"({"Players":[{"isOnLine":null}]})", "Players[0].isOnLine"},
    };
    for (const Row& row : statusRows) {
        // A fresh string for each row, so a message left by an earlier row cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(json::decode<TienLenStatus>(row.text, &error)) << row.what;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.what << ": " << error;
    }
    // This string is shared by the checks that follow, but each one searches for a path that the
    // earlier failures do not contain.
    std::string error;
    EXPECT_FALSE(json::decode<TienLenMoneyStreamingInfo>(R"({"MoneyStreamingItems":[7]})", &error));
    EXPECT_NE(error.find("MoneyStreamingItems[0]: expected object"), std::string::npos) << error;
    EXPECT_FALSE(json::decode<UseGiftAction>(R"({"receivers":[null]})", &error));
    EXPECT_NE(error.find("UseGiftAction.receivers[0]"), std::string::npos) << error;
    EXPECT_FALSE(json::decode<TienLenStepInfo>(R"({"PrevPlayer":[]})", &error));
    EXPECT_NE(error.find("TienLenStepInfo.PrevPlayer"), std::string::npos) << error;
    // Even an object without members insists on being given a JSON object; a bare number is
    // refused.
    EXPECT_FALSE(json::decode<TienLenStartGame>("7", &error));
}

}  // namespace
}  // namespace quorva::protocol::tienlen
