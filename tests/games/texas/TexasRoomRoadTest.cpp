/*
 * Plays one scripted hand over a loopback link from joining the room to the result, then reads the
 * models it leaves behind. The scenario text holds the answer to each operation and, inside the
 * answer to 101, the list of hand events. The test drives the room to its join state, joins, asks
 * for the status and pumps the link until the last event is heard. The order matters: the
 * listeners' record is cleared just before 101, so the recorded names belong to the status and the
 * hand alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/rooms/RoomModels.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/ServerCodes.h"
#include "tests/games/texas/TexasRoomFixture.h"
#include "tests/support/LoopbackRoad.h"

namespace quorva::games::texas {
namespace {

using namespace testing;

// The room road, a waiting table with the own seat held, and one scripted
// hand pushed after the status reply: the own sit and buy-in, the hand's
// start, own cards, the flop, a raise, the shown cards and the result.
std::string scenario() {
    const std::string room = R"({"RoomID": "T1", "RoomType": 8, "Name": "Hold'em"})";
    // Pasted into the answers to 70, 64, 69 and 101 ahead of their own keys, so it ends without a
    // comma and each answer adds one.
    const std::string keep = R"("0": {"request": 0}, "64": {"request": 64})";
    // Each event carries the room id under key 64. The comma is added only when there are further
    // parameters: ev(131, "") gives just {"64": "T1"}, where a trailing comma would be invalid
    // JSON.
    auto ev = [](int code, const std::string& params) {
        return "{\"event\": " + std::to_string(code) +
               ", \"delayMs\": 0, \"parameters\": {\"64\": \"T1\"" +
               (params.empty() ? "" : ", " + params) + "}}";
    };
    // Ann's 900 is the starting credit; the raise event later brings it to 700 with a bet of 200.
    const std::string seat = R"({"UserKey": "u-2", "UserName": "Ann", "Credit": 900})";
    // The order of these events fixes the order of names the test expects. Events 122 and 129 add
    // no name to that list; their effect shows only in the models.
    const std::string hand =
        ev(120, R"("108": {"json": {"sisDownInfo": {"UserKey": "me", "UserName": "Me",
              "Index": 2, "IsSitDown": true}}})") +
        "," + ev(121, R"("103": {"json": {"BuyinInfo": {"UserKey": "me", "Credit": 1000}}})") +
        "," + ev(122, R"("109": {"json": {"TableState": 2, "DealderIndex": 4, "SmallBlindIndex": 2,
              "BigBlindIndex": 4}})") +
        "," + ev(131, "") + "," + ev(129, R"("114": {"json": {"Card1": 11, "Card2": 12}})") + "," +
        ev(124, R"("106": {"json": {"TableState": 3, "ChipPots": [300],
              "CenterCards": [21, 32, 43], "CurrentPlaying": "me"}})") +
        "," + ev(123, R"("110": {"json": {"CurrentPlayer": {"UserKey": "me", "UserName": "Me",
              "Credit": 1000}, "PrevPlayer": {"UserKey": "u-2", "UserName": "Ann", "Status": 3,
              "CurrentBet": 200, "Credit": 700}}})") +
        "," +
        ev(125, R"("105": {"json": {"CardItems": [null, null, {"Card1": 11, "Card2": 12}, null,
              {"Card1": 51, "Card2": 52}]}})") +
        "," + ev(126, R"("104": {"json": {}})");
    // Array positions are seat indexes: four nulls put Ann at 4, and two nulls put the held "Me"
    // at 2, the same index the sit event 120 confirms.
    return R"({"application": "QuorvaGame", "operations": {
      "70": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "64": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "69": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "67": {"json": [{"UserKey": "me", "UserName": "Me"}, {"UserKey": "u-2",
             "UserName": "Ann", "GenderTypeItem": {"Slug": "female"}}]}}},
      "65": {"returnCode": 0, "parameters": {"64": {"request": 64}}},
      "105": {"returnCode": 0, "parameters": {"64": {"request": 64}}},
      "101": {"returnCode": 0, "parameters": {)" +
           keep + R"(,
        "107": {"json": {"TableState": 0, "BigBlindValue": 200,
          "Players": [null, null, null, null, )" +
           seat + R"(], "HoldSlotUserName": [null, null, "Me"]}},
        "122": {"json": {"Prize": 5000}}},
        "events": [)" +
           hand + R"(]}
    }})";
}

TEST(TexasRoomRoad, JoinsAppliesTheStatusAndFollowsAScriptedHand) {
    TexasRoom t;
    ::quorva::testing::LoopbackRoad link;
    // Nothing later can work without the link, so a failed connection ends the test here.
    ASSERT_TRUE(link.connect(t, scenario()));
    auto& room = t.room;
    t.listen({"Response_TexasHoldemStatus", "View_Player_SitDown", "View_Player_UpdateMoney",
              "event_start_game", "event_game_info", "event_step_info", "event_flip_card",
              "event_caculating"});
    // The room must reach room_join before the join request is dispatched, hence the pump between
    // the two.
    room.Dispatcher().dispatch("module_state_load_asset_success");
    ASSERT_TRUE(
        link.pumpUntil([&] { return Rooms::state(room) == common::RoomStates::room_join; }));
    common::RoomJoinItem join{"T1", 8, ""};
    room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                               join);
    // The answer to 69 brings the user list, the only place in the script that gives Ann's gender
    // slug, which is checked at the end.
    ASSERT_TRUE(link.pumpUntil([&] { return link.received(69) != nullptr; }));
    // The table screen asks the status when it registers.
    t.heard.clear();
    room.Dispatcher().dispatch(101);
    ASSERT_TRUE(link.pumpUntil([&] { return t.heardEntry("T1:event_caculating"); }));

    // The sit entry ends in "=me" because its data is a text; the others are noted by name alone.
    // The whole list is compared, so a repeated or swapped event fails too.
    const std::vector<std::string> order = {"T1:Response_TexasHoldemStatus",
                                            "T1:View_Player_SitDown=me",
                                            "T1:View_Player_UpdateMoney",
                                            "T1:event_start_game",
                                            "T1:event_game_info",
                                            "T1:event_step_info",
                                            "T1:event_flip_card",
                                            "T1:event_caculating"};
    EXPECT_EQ(t.heard, order);
    // The held seat was asked for before the table rebuilt.
    const auto* sit = link.received(105);
    ASSERT_NE(sit, nullptr);
    // The same 8 as the room type in the join item.
    EXPECT_EQ(sit->integer(0), 8);
    EXPECT_NE(sit->text(108)->find(R"("Index":2)"), std::string::npos);

    auto me = t.players()->GetPlayer(std::string("me"));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->PosOnServer(), 2);
    EXPECT_EQ(me->Credit(), 1000);
    EXPECT_EQ(me->Cards(), (Cards{11, 12}));
    EXPECT_TRUE(me->IsShowCard());
    // Ann's cards come from position 4 of the shown cards, her seat index; her credit and bet come
    // from the PrevPlayer part of event 123.
    auto ann = t.players()->GetPlayer(std::string("u-2"));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->GenderKey(), "female");
    EXPECT_EQ(ann->Cards(), (Cards{51, 52}));
    EXPECT_TRUE(ann->IsBet());
    EXPECT_EQ(ann->Credit(), 700);
    EXPECT_FALSE(me->IsBet());
    auto table = t.table();
    EXPECT_TRUE(table->InitComplete());
    EXPECT_EQ(table->TableState(), 3);
    // The status reply names no dealer, so the 4 comes from event 122. The state is 3 rather than
    // 122's 2 because 124 arrives later.
    EXPECT_EQ(table->DealerIndex(), 4);
    EXPECT_EQ(table->Balance(), 1000);
    EXPECT_TRUE(table->IsGatherChip());
    EXPECT_EQ(t.players()->CurrentPlayer(), "me");
    EXPECT_EQ(t.players()->PrevBet(), 200);
    EXPECT_EQ(t.model<ITexasProgressiveModel>()->Item().Prize, 5000);
}

}  // namespace
}  // namespace quorva::games::texas
