/*
 * Checks how the Texas hold'em message objects turn into JSON text and back, and how values are
 * read out of a received event. Most tests pass literal texts through json::decode and json::write
 * and compare whole strings, which pins member names, their order and the handling of null. The
 * last two instead fill a parameter table, wrap it in an Event and read it through readMinBet or
 * readPayload. Others fix what numbers inside a decoded object mean, such as seat positions and
 * hand ranks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/net/Value.h"
#include "protocol/shared/Event.h"
#include "protocol/texas/TexasGiftItems.h"
#include "protocol/texas/TexasMessages.h"
#include "protocol/texas/TexasProgressiveItem.h"
#include "protocol/texas/TexasResultItems.h"
#include "protocol/texas/TexasSeatItems.h"
#include "protocol/texas/TexasSkillItems.h"
#include "protocol/texas/TexasTableItems.h"

namespace quorva::protocol::texas {
namespace {

// A text every field of which is set, in wire order: it must read and write
// back unchanged.
template <class T>
void roundTrips(std::string_view text) {
    // The decoder's reason is kept so that a refused text explains itself in the output. The
    // assertion leaves only this helper, so the calling test still goes on to its next object.
    std::string error;
    const auto value = json::decode<T>(text, &error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(json::write(*value), text);
}

// Spliced into the player, gift action and table status texts below, so a change to the gift's
// members is made once, here.
constexpr std::string_view kGift = R"({"GiftType":1,"GiftID":"rose","Price":5000,"VipOnly":true})";
// The member order must match the order json::write uses, because the comparison is on the raw
// text and not on parsed values.
const std::string kPlayer = std::string(R"({"UserKey":"u-1","UserName":"lan","Credit":120000,)") +
                            R"("CurrentBet":400,"RemainTime":12,"Status":18,)" +
                            R"("TotalMoneyOnTable":900,"isOnGame":true,"StayGifts":[)" +
                            std::string(kGift) + R"(],"ThinkingTime":20})";

TEST(TexasMessageObjects, EveryObjectRoundTripsInWireOrder) {
    roundTrips<TexasGiftItem>(kGift);
    roundTrips<UseGiftAction>(std::string(R"({"Gift":)") + std::string(kGift) +
                              R"(,"senderUserKey":"u-1","receivers":["u-2","u-3"],)"
                              R"("additionalData":""})");
    roundTrips<PlayerItem>(kPlayer);
    roundTrips<SitDownInfo>(
        R"({"UserKey":"u-1","UserName":"lan","AvatarKey":"a/1.png","Index":8,"IsSitDown":true})");
    // Spellings such as sisDownInfo here and DealderIndex below are the names on the wire.
    // Changing one in the text alone makes the comparison fail.
    roundTrips<TexasSitDown>(R"({"sisDownInfo":{"UserKey":"u-1","UserName":"lan",)"
                             R"("AvatarKey":null,"Index":2,"IsSitDown":false},"rejoin":true})");
    roundTrips<TexasBuyin>(R"({"BuyinInfo":{"UserKey":"u-1","Credit":300000}})");
    roundTrips<CardItem>(R"({"Card1":10,"Card2":133})");
    // Nulls inside Players and HoldSlotUserName have to come back as nulls in the same places,
    // since a list that dropped them would shift the later entries.
    roundTrips<TexasHoldemStatus>(
        std::string(R"({"TableState":3,"Players":[null,)") + kPlayer +
        R"(,null,null,null,null,null,null,null],"HoldSlotUserName":[null,"lan",null],)"
        R"("ChipPot":[1200,300],"CenterCards":[10,52,133],"CurrentPlaying":"u-1",)"
        R"("TimeRemain":9,"DealerIndex":1,"SmallBlindIndex":2,"BigBlindIndex":3,)"
        R"("BigBlindValue":200,"MinBet":200,"GiftList":[)" +
        std::string(kGift) +
        R"(],"OwnCards":[0,0],"OwnAlreadyPeekCard":["u-4"],"OwnShieldCard":52})");
    roundTrips<TexasStartGame>(
        R"({"TableState":2,"DealderIndex":4,"SmallBlindIndex":5,"BigBlindIndex":6})");
    roundTrips<TexasStepInfo>(std::string(R"({"CurrentPlayer":)") + kPlayer +
                              R"(,"PrevPlayer":null})");
    roundTrips<TexasGameInfo>(
        R"({"ChipPots":[500],"CenterCards":[11,21,31,41],"CurrentPlaying":null,"TableState":4})");
    // A null entry and an entry with both cards 0 are different values, and each must be written
    // back in its own form.
    roundTrips<TexasFlipCardInfo>(
        R"({"CardItems":[{"Card1":10,"Card2":20},null,{"Card1":0,"Card2":0}]})");
    roundTrips<TexasBetRequest>(R"({"BetType":1,"amount":0})");
    roundTrips<TexasCalculatingInfo>(
        R"({"WinInfos":[{"PlayerWins":[{"UserKey":"u-1","CardWin":{"Cards":[10,130,120,110,100]},)"
        R"("CreditWin":2400,"Credit":122400,"Status":9}],"PotIndex":1}]})");
    roundTrips<FaceDownCardInfo>(R"({"playerKey":"u-2","cardId":73})");
    roundTrips<ShieldItem>(R"({"SelectedCard":52})");
    // The winners are written as empty objects, so the number of entries is the only thing about
    // them that survives a round trip.
    roundTrips<TexasProgressiveItem>(
        R"({"Prize":90000000,"LastWinName":"lan","ListWinners":[{},{}]})");
}

// Writes untouched objects to pin their initial values, then decodes a sparse text to show that a
// missing member keeps its default and an unknown one is skipped.
TEST(TexasMessageObjects, DefaultsAreTheWireDefaults) {
    // A fresh jackpot item has an empty winner list, everything else none or 0.
    EXPECT_EQ(json::write(TexasProgressiveItem{}),
              R"({"Prize":0,"LastWinName":null,"ListWinners":[]})");
    EXPECT_EQ(json::write(TexasStartGame{}),
              R"({"TableState":0,"DealderIndex":0,"SmallBlindIndex":0,"BigBlindIndex":0})");
    // Past winners declare no fields: whatever they hold reads as an empty entry.
    const auto item = json::decode<TexasProgressiveItem>(
        R"({"Prize":7,"ListWinners":[{"Name":"x","Prize":3}],"Unknown":1})");
    ASSERT_TRUE(item);
    // LastWinName was missing and comes out as null, while the one winner keeps its place in the
    // list but loses Name and Prize.
    EXPECT_EQ(json::write(*item), R"({"Prize":7,"LastWinName":null,"ListWinners":[{}]})");
}

// Compares the complete request, so the members left unset count too: the three texts go out as
// null and rejoin as false.
TEST(TexasMessageObjects, SitRequestForSeatThreeIsThePinnedText) {
    TexasSitDown sit;
    // The nested record must hold a value before its members can be set through the arrow.
    sit.sisDownInfo = SitDownInfo{};
    sit.sisDownInfo->Index = 3;
    sit.sisDownInfo->IsSitDown = true;
    EXPECT_EQ(json::write(sit),
              R"({"sisDownInfo":{"UserKey":null,"UserName":null,"AvatarKey":null,"Index":3,)"
              R"("IsSitDown":true},"rejoin":false})");
}

// The position in Players is the seat number, so empty seats must stay in the list as nulls.
TEST(TexasMessageObjects, StatusKeepsEmptySeatsAtTheirServerIndex) {
    const auto status = json::decode<TexasHoldemStatus>(
        R"({"Players":[null,{"UserKey":"a","Status":18},null,{"UserKey":"b","Status":7}]})");
    ASSERT_TRUE(status && status->Players);
    const auto& players = *status->Players;
    ASSERT_EQ(players.size(), 4u);
    // Collects the filled seats with their positions. The text has players at 1 and 3; a decoder
    // that dropped the nulls would yield 0 and 1 instead.
    std::vector<std::pair<std::size_t, std::string>> seated;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        if (players[seat]) {
            seated.emplace_back(seat, players[seat]->UserKey.value_or(""));
        }
    }
    EXPECT_EQ(seated, (std::vector<std::pair<std::size_t, std::string>>{{1, "a"}, {3, "b"}}));
    // A call travels as 18, which names no player status.
    EXPECT_EQ(players[1]->Status, kStatusCall);
    EXPECT_FALSE(isMember(static_cast<KeyStatusPlayer>(players[1]->Status)));
    // The other seat's 7 does name a status, which shows that the field carries both member
    // numbers and the extra call value.
    EXPECT_EQ(static_cast<KeyStatusPlayer>(players[3]->Status), KeyStatusPlayer::AllIn);
}

// A result's Status counts hands upwards, from 0 for a high card to 9 for a royal flush.
// KeyStatusPlayer numbers the same two hands 17 and 8, so the stronger one has the smaller number
// there.
TEST(TexasMessageObjects, WinningRankRunsOppositeToThePlayerStatusHandNames) {
    const auto result = json::decode<TexasCalculatingInfo>(
        R"({"WinInfos":[{"PlayerWins":[{"Status":0},{"Status":9}]}]})");
    ASSERT_TRUE(result);
    // This reference points into result, which has to stay alive while the rows are built.
    const auto& wins = *(*result->WinInfos)[0].PlayerWins;
    struct Row {
        std::int32_t status;
        TexasHandRank rank;
        KeyStatusPlayer sameNumberAsStatus;
        // The player status that carries the same hand name as rank, under a different number.
        KeyStatusPlayer sameHandAsStatus;
    };
    const Row rows[] = {
        {wins[0].Status, TexasHandRank::HighCard, KeyStatusPlayer::Waiting,
         KeyStatusPlayer::HighCard},
        {wins[1].Status, TexasHandRank::RoyalFlush, static_cast<KeyStatusPlayer>(9),
         KeyStatusPlayer::RoyalFlush},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        const auto rank = static_cast<TexasHandRank>(row.status);
        EXPECT_EQ(rank, row.rank);
        EXPECT_EQ(codeName(rank), codeName(row.sameHandAsStatus));
        // Reading a result's Status as a KeyStatusPlayer gives a wrong name: 0 would be Waiting
        // where the hand is HighCard. Code that shows a result must cast to TexasHandRank.
        EXPECT_NE(codeName(static_cast<KeyStatusPlayer>(row.status)), codeName(rank));
    }
    EXPECT_EQ(static_cast<std::int32_t>(KeyStatusPlayer::HighCard), 17);
    EXPECT_EQ(static_cast<std::int32_t>(KeyStatusPlayer::RoyalFlush), 8);
}

// The minimum bet is a bare number in the parameter table, not a JSON object, and the reader must
// widen whichever integer type arrives to 64 bits. The first row, 5,000,000,000, does not fit in
// 32 bits, so a narrowing reader would fail on it.
TEST(TexasMessages, MinBetIsAPlainIntegerOfAnyWidth) {
    struct Row {
        const char* what;
        std::optional<net::Value> value;
        std::optional<std::int64_t> minBet;
    };
    const Row rows[] = {
        {"64-bit", net::Value(std::int64_t{5'000'000'000}), 5'000'000'000},
        {"32-bit", net::Value(std::int32_t{500}), 500},
        {"byte", net::Value(std::uint8_t{200}), 200},
        {"a JSON text is not read", net::Value(std::string("500")), std::nullopt},
        {"absent", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new table for each row keeps an earlier value from standing in for the absent one.
        auto parameters = std::make_shared<net::ParameterTable>();
        // The absent row leaves the key out of the table altogether, which must give an empty
        // result and not 0.
        if (row.value) {
            parameters->set(static_cast<std::uint8_t>(TexasParameterKey::MinBet), *row.value);
        }
        const Event event(static_cast<std::uint8_t>(TexasEventCode::UpdateMinBet), 8, parameters);
        EXPECT_EQ(readMinBet(event), row.minBet);
    }
}

// Follows the path of a private card event: payloadKey turns the event code into a parameter key,
// and readPayload decodes the JSON text stored under it.
TEST(TexasMessages, PayloadIsReadFromTheEventsFixedKey) {
    auto parameters = std::make_shared<net::ParameterTable>();
    parameters->set(static_cast<std::uint8_t>(TexasParameterKey::PrivateCard),
                    std::string(R"({"Card1":11,"Card2":133})"));
    const Event event(static_cast<std::uint8_t>(TexasEventCode::PrivateCard), 8, parameters);
    const auto key = payloadKey(TexasEventCode::PrivateCard);
    ASSERT_TRUE(key);
    const auto cards = readPayload<CardItem>(event, *key);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->Card1, 11);
    EXPECT_EQ(cards->Card2, 133);
    std::string error;
    // Nothing was stored under PlayerItem, so the read must fail and the error must say that the
    // parameter is absent, not that its text is malformed.
    EXPECT_FALSE(readPayload<CardItem>(event, TexasParameterKey::PlayerItem, &error));
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorva::protocol::texas
