/*
 * Runs a dice room against a scripted loopback server, from loading through the join and one full
 * game to a bet sent by the player. The script in `scenario` holds the server's replies and
 * attaches the game's events to the table status reply, so joining alone sets the game going.
 * Requests and events cross a connection, so a test must pump until a condition holds before it
 * checks a result. The other dice tests dispatch replies directly; here the order of arrival is
 * under test too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/models/IDiceWinModel.h"
#include "protocol/dice/DiceKeys.h"
#include "tests/games/dice/DiceRoomFixture.h"
#include "tests/support/LoopbackRoad.h"

namespace quorva::games::dice {
namespace {

using namespace testing;

// The room's own operations, the dice join road and one scripted game pushed
// after the snapshot; a bet and a move are answered with their events.
std::string scenario() {
    const std::string room = R"({"RoomID": "D1", "RoomType": 4, "Name": "Dice"})";
    const std::string users = R"([{"UserKey": "me", "UserName": "Me"}])";
    const std::string dealers =
        R"("64": "D1", "112": {"json": {"Credit": 900}}, "113": {"json": {"Credit": 50}})";
    // Wraps a list of parameters as one scripted event. A delay of 0 adds no waiting, so the order
    // of the game comes from the order of the list.
    auto ev = [&](int code, const std::string& params) {
        return "{\"event\": " + std::to_string(code) + ", \"delayMs\": 0, \"parameters\": {" +
               params + "}}";
    };
    // The middle of a die entry, starting with the quote that closes its key. For example, `"106`
    // + die + `2}}` becomes `"106": {"json": {"WhichDice": 2}}`, so each use must open the key
    // before it and close two braces after it.
    const std::string die = R"(": {"json": {"WhichDice": )";
    // One game in the order the room must follow: 165, 167 to 171 with one die in each of the last
    // three, 172 with all three dice together, and 173 with the result. The result gives the
    // player a credit of 4200, which differs from the 4000 of the account reply, so a test can
    // tell which was stored last.
    const std::string game =
        ev(165, R"("64": "D1")") + "," +
        ev(167, dealers + R"(, "128": {"json": {"CurrentGameId": 3, "CreditRequiredToDeal": 1}})") +
        "," + ev(168, R"("64": "D1")") + "," + ev(169, "\"64\": \"D1\", \"106" + die + "2}}") +
        "," + ev(170, "\"64\": \"D1\", \"107" + die + "3}}") + "," +
        ev(171, "\"64\": \"D1\", \"108" + die + "6}}") + "," +
        ev(172, "\"64\": \"D1\", \"106" + die + "2}}, \"107" + die + "3}}, \"108" + die + "6}}") +
        "," + ev(173, dealers + R"(, "123": {"json": [{"UserKey": "me", "UserCredit": 4200,
               "TotalWin": 200}]})");
    const std::string boxes = R"([{"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5},
                                  {"ID": 6}, {"ID": 7}, {"ID": 8}])";
    // The entries for parameters 0 and 64 that five of the replies share. The replies to 65 and
    // 100 carry only 64.
    const std::string keep = R"("0": {"request": 0}, "64": {"request": 64})";
    return R"({"application": "QuorvaGame", "operations": {
      "70": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "64": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "60": {"json": )" + room + R"(}}},
      "69": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "67": {"json": )" + users + R"(}}},
      "65": {"returnCode": 0, "parameters": {"64": {"request": 64}}},
      "104": {"returnCode": 0, "parameters": {)" +
           keep + R"(, "115": {"json": {"UserKey": "me", "UserName": "Me", "Credit": 4000}}}},
      "103": {"returnCode": 0, "parameters": {)" +
           keep + R"(,
        "114": {"json": {"GamePlayTime": 30, "DiceState": 1}},
        "121": {"json": []}, "122": {"json": )" +
           boxes + R"(}, "126": {"json": {}}},
        "events": [)" +
           game + R"(]},
      "100": {"returnCode": 0, "parameters": {"64": {"request": 64}}}
    }})";
}

// Joins a dice room to the loopback link and keeps the outcome of connecting, which a test must
// check before it pumps.
struct Road {
    Road() { connected = link.connect(t, scenario()); }
    bool pumpUntil(const std::function<bool()>& done) { return link.pumpUntil(done); }
    const devserver::ReceivedRequest* received(std::uint8_t code) const {
        return link.received(code);
    }

    // Declared before the link because connecting uses it, and because members are destroyed in
    // reverse order: the link goes while the room still exists.
    DiceRoom t;
    ::quorva::testing::LoopbackRoad link;
    bool connected = false;
};

TEST(DiceRoomRoad, JoinsTheTableFollowsOneGameAndSendsABet) {
    Road road;
    ASSERT_TRUE(road.connected);
    auto& t = road.t;
    auto& room = t.room;
    std::vector<std::int32_t> states;
    // Must be added before the join, or the first state would be missed. An event without a number
    // is recorded as -1, which makes the comparison below fail rather than pass unnoticed.
    room.Dispatcher().addListener("state_change", [&](const ioc::Event& e) {
        states.push_back(static_cast<std::int32_t>(e.number().value_or(-1)));
    });
    room.Dispatcher().dispatch("module_state_load_asset_success");
    // The join request is dispatched only after the room has reached its join state, which it does
    // while the link is being pumped.
    ASSERT_TRUE(
        road.pumpUntil([&] { return Rooms::state(room) == common::RoomStates::room_join; }));
    common::RoomJoinItem join{"D1", 4, ""};
    room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                               join);
    // Waits for the state that ends the scripted game, so that the checks below see the models
    // after the last event.
    ASSERT_TRUE(road.pumpUntil([&] {
        return t.model<IDiceStateModel>()->GameState() ==
               static_cast<std::int32_t>(DiceStateCode::state_cal);
    }));
    EXPECT_TRUE(t.heardEntry("D1:start_view"));
    EXPECT_TRUE(t.heardEntry("D1:change_view"));
    // The script's snapshot has state 1 and eight events follow it, which accounts for the nine
    // codes. The two 1s in a row show that a state is announced again even when it has not
    // changed.
    EXPECT_EQ(states, (std::vector<std::int32_t>{1, 1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(t.model<IDiceUserModel>()->DiceUserItem()->Credit, 4200);
    // The third die is 6 both in its own event and in the one that repeats all three.
    EXPECT_EQ(t.model<IDiceWinModel>()->DiceWinItem3()->WhichDice, 6);
    const auto* asked = road.received(104);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->text(116), "me");

    auto user = t.model<IDiceUserModel>();
    user->BetOn(7);
    user->BetPercent(20);
    room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::DiceOperationCode::Bet));
    // Dispatching only starts the bet on its way, so the test pumps until the server has it. What
    // is checked afterwards is the request as received, with the bet decoded from its JSON text.
    ASSERT_TRUE(road.pumpUntil([&] { return road.received(100) != nullptr; }));
    const auto* sent = road.received(100);
    EXPECT_EQ(sent->integer(0), 4);
    EXPECT_EQ(sent->text(64), "D1");
    const auto bet = json::decode<protocol::dice::BetItem>(
        sent->text(protocol::dice::DiceKeys::Bet.code).value_or(""));
    ASSERT_TRUE(bet);
    EXPECT_EQ(bet->BetOn, 7);
    EXPECT_EQ(bet->Percent, 20);
}

}  // namespace
}  // namespace quorva::games::dice
