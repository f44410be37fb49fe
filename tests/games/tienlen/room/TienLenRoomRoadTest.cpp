/*
 * Plays one stretch of a game over a loopback link, from joining the room to the transfers of
 * money. The scenario text scripts the server's replies by operation code and hangs the game
 * events under the status reply. The test walks the room through its states, asks for the status
 * and then compares the models and the order of the noted names with the script. Each step waits
 * for the state before it.
 */
#include <gtest/gtest.h>

#include "games/tienlen/models/IBetInfoModel.h"
#include "games/tienlen/models/ITienLenMessageModel.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"
#include "tests/support/LoopbackRoad.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;

// The room road of the Tien Len server and one scripted stretch of a game
// pushed after the snapshot (events before it would be dropped): the player
// sits down, the play begins, a turn, the transfers.
std::string scenario() {
    const std::string room = R"({"RoomID": "T1", "RoomType": 5, "Name": "Tien Len"})";
    const std::string keep = R"("0": {"request": 0}, "64": {"request": 64})";
    // Writes one event with its payload under the code less 20, the same rule as
    // TienLenRoom::push: 127 gives key 107 and 130 gives 110.
    auto ev = [](int code, const std::string& payload) {
        return "{\"event\": " + std::to_string(code) +
               ", \"delayMs\": 100, \"parameters\": {\"64\": \"T1\", \"" +
               std::to_string(code - 20) + "\": {\"json\": " + payload + "}}}";
    };
    const std::string game =
        ev(127, R"({"sitDownInfo": {"UserKey": "me", "UserName": "Me", "index": 0,
                   "isSitDown": true, "BuyInCredit": 3000}})") +
        "," + ev(123, R"({"TableState": 2})") + "," +
        ev(130, R"({"PrevPlayer": {"UserKey": "p1", "UserName": "player1", "PlayingCards": [30]},
                   "CurrentPlayer": {"UserKey": "me", "UserName": "Me"}})") +
        "," + ev(124, R"({"MoneyStreamingItems": [{"From": 1, "To": 0, "Credit": 500,
                   "FromCurrentCredit": 100, "ToCurrentCredit": 900, "Status": 5}]})");
    // Seat 0 is empty so that the sit down event has a place to fill. Both lists need four
    // entries, since a snapshot with fewer is refused as a whole.
    const std::string status =
        R"({"TableState": 0, "Players": [null, {"UserKey": "p1", "UserName": "player1"}, null,
            null], "HoldSSlotUserName": ["", "", "", ""]})";
    // The events belong to operation 101, so they do not start with the join but only once the
    // test has asked for the status.
    return R"({"application": "QuorvaGame", "operations": {
      "70": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "64": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "69": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "67": {"json": [{"UserKey": "me", "UserName": "Me"}]}}},
      "65": {"returnCode": 0, "parameters": {"64": {"request": 64}}},
      "101": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "109": {"json": )" + status + R"(}, "117": {"json": {"Prize": 10}}},
        "events": [)" +
           game + R"(]}
    }})";
}

TEST(TienLenRoomRoad, JoinsTheTableTakesItsStatusThenAppliesTheEventsInOrder) {
    TienLenRoom t;
    ::quorva::testing::LoopbackRoad link;
    ASSERT_TRUE(link.connect(t, scenario()));
    auto& room = t.room;
    room.Dispatcher().dispatch("module_state_load_asset_success");
    ASSERT_TRUE(
        link.pumpUntil([&] { return Rooms::state(room) == common::RoomStates::room_join; }));
    room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                               common::RoomJoinItem{"T1", 5, ""});
    ASSERT_TRUE(
        link.pumpUntil([&] { return Rooms::state(room) == common::RoomStates::room_joined; }));
    // The table screen asks for the status once it is up (the fixture's is built in).
    room.Dispatcher().dispatch(101);
    // The wait ends with the first entry in the message list. The checks below rely on all four
    // scripted events having been applied by then.
    ASSERT_TRUE(
        link.pumpUntil([&] { return !t.model<ITienLenMessageModel>()->MsgList().empty(); }));
    EXPECT_EQ(t.server->count(101), 1);
    const auto* asked = link.received(101);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->integer(0), 5);
    EXPECT_EQ(asked->text(64), "T1");

    auto game = t.model<ITienLenGameModel>();
    EXPECT_TRUE(game->InitComplete());
    EXPECT_EQ(game->GameState(), 2);
    // The snapshot left this seat empty, so a player here can only come from the sit down event.
    ASSERT_NE(t.seat(0), nullptr);
    // The transfer's closing balances win: seat 0 sat down with 3000 and is sent 500, but ends at
    // the 900 the event states, not at 3500. Seat 1 likewise takes the stated 100.
    EXPECT_EQ(t.seat(0)->HoldCredit, 900);
    EXPECT_EQ(t.seat(1)->HoldCredit, 100);
    EXPECT_EQ(game->Status()->CurrentPlaying, "me");
    // The one card is the 30 that the turn event lists for the previous player.
    EXPECT_EQ(t.model<IBetInfoModel>()->CurrentCards().size(), 1u);
    // Other names are noted along the way, so only these four are kept and compared. The match is
    // on the whole entry, so a name heard with a text or number would be missed.
    std::vector<std::string> seen;
    for (const auto& name : t.order) {
        if (name == "init_game" || name == "tienlen_sit_down" || name == "tienlen_step_info" ||
            name == "tienlen_money_streaming") {
            seen.push_back(name);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"init_game", "tienlen_sit_down", "tienlen_step_info",
                                              "tienlen_money_streaming"}));
}

}  // namespace
}  // namespace quorva::games::tienlen
