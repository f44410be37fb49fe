/*
 * Runs the slot room against the local game server over a real loopback connection, from joining
 * the room to a gamble step. A scenario text tells the server what to answer and which events to
 * send after each request. The Road struct starts the server, connects the client and moves both
 * sides forward by hand, so nothing happens unless a test pumps it. The test then waits for one
 * game state after another and compares the parameters the server received with those expected.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "games/slots/Install.h"
#include "main/connection/IServerPeer.h"
#include "main/connection/QuorvaServerService.h"
#include "platform/net/Message.h"
#include "platform/net/Value.h"
#include "tests/games/slots/SlotRoomFixture.h"
#include "tests/support/TestSetup.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::games::slots::testing {
namespace {

using common::RoomStates;

// The value must have a text form, because the result is used without a check.
std::string textOf(const net::Value& v) {
    return *v.toText();
}

// The local game server's scenario: the room road, the player and the
// machine, then a spin, a free spin and a gamble step with their events.
std::string scenario() {
    const auto status = statusReply("7", json::Text("me"), 0);
    const auto spin = resultEvent(false, 3);
    const auto free = resultEvent(true, 3);
    // Writes the chosen entries of a table as scenario JSON, after the room key 64. Text values
    // already hold JSON, so they are embedded as they are under "json", and the rest are written
    // as "i32". Each listed key must be in the table, since the found value is read directly.
    auto params = [](const net::ParameterTable& p, std::initializer_list<std::uint8_t> keys) {
        std::string out = R"("64": {"request": 64})";
        for (auto key : keys) {
            const net::Value* v = p.find(key);
            out +=
                ", \"" + std::to_string(key) + "\": " +
                (v->isText() ? "{\"json\": " + textOf(*v) + "}" : "{\"i32\": " + textOf(*v) + "}");
        }
        return out;
    };
    auto event = [](int code, const std::string& parameters) {
        return "{\"event\": " + std::to_string(code) + ", \"delayMs\": 0, \"parameters\": {" +
               parameters + "}}";
    };
    // The result 8 and the total 900 are picked so that the test can find them again in the gamble
    // and bonus models after the last event.
    wire::DoubleDownItem gamble;
    gamble.UserBetOnBigOrSmall = 8;
    gamble.Result = 8;
    wire::BonusItem bonus;
    bonus.TotalAmount = 900;
    const std::string dd = "\"119\": {\"json\": " + json::write(gamble) + "}";
    const std::string kept = "\"112\": {\"json\": " + json::write(bonus) + "}";
    constexpr const char* room = R"({"RoomID": "R1", "RoomType": 6, "Name": "Slots"})";
    // Operations 104, 108 and 110 each reply with a bare return code and then send two events. The
    // game data comes with those events, so a client that read the reply alone would not move on.
    // The pieces are joined by hand, so the commas and closing braces have to match across them.
    return std::string(R"({"application": "QuorvaGame", "operations": {)") +
           R"("70": {"returnCode": 0, "parameters": {"64": {"request": 64}, "60": {"json": )" +
           room + "}}}," +
           R"("64": {"returnCode": 0, "parameters": {"64": {"request": 64}, "60": {"json": )" +
           room + "}}}," +
           R"("69": {"returnCode": 0, "parameters": {"64": {"request": 64}, "67": {"json": []}}},)" +
           R"("65": {"returnCode": 0, "parameters": {"64": {"request": 64}}},)" +
           R"("101": {"returnCode": 0, "parameters": {"64": {"request": 64}, "103": {"json": )" +
           json::write(player("me", 5000)) + "}}}," +
           R"("100": {"returnCode": 0, "parameters": {)" +
           params(status, {104, 103, 112, 119, 114, 118, 121, 123, 105, 106, 107, 108, 109, 110}) +
           "}}," + R"("104": {"returnCode": 0, "events": [)" +
           event(161, R"("64": {"request": 64})") + "," +
           event(162, params(spin, {103, 104, 111, 114, 115, 116, 117})) + "]}," +
           R"("108": {"returnCode": 0, "events": [)" + event(167, R"("64": {"request": 64})") +
           "," + event(169, params(free, {103, 104, 111, 112, 114, 115, 116, 117})) + "]}," +
           R"("110": {"returnCode": 0, "events": [)" +
           event(171, R"("64": {"request": 64}, )" + dd) + "," +
           event(175, R"("64": {"request": 64}, )" + dd + ", " + kept) + "]}}}";
}

// A slot room against the local game server over loopback UDP.
struct Road {
    // A constructor cannot use the fatal ASSERT checks, as they return a value-less result from
    // the function. It records failures with EXPECT and leaves early instead, and the test asks
    // afterwards whether setup failed.
    Road() {
        std::string error;
        auto parsed = devserver::Scenario::parse(scenario(), error);
        EXPECT_TRUE(parsed) << error;
        if (!parsed) {
            return;
        }
        server = devserver::GameServer::start(std::move(*parsed), {}, error);
        EXPECT_TRUE(server) << error;
        // The peer factory and the clock must be bound before the service is made, because the
        // injector supplies them when it builds the service.
        auto& in = room.t.s.main.Context()->injector();
        net::PeerSettings settings;
        settings.timeoutMs = 500;
        in.bindValue<main::IServerPeerFactory>(std::make_shared<main::ClientPeerFactory>(settings));
        clock->setTickBase(1000);
        in.bindValue<engine::IClock>(clock);
        connection = in.make<main::QuorvaServerService>();
        room.t.server->next = connection;
        connection->ConnectToServer(server->address(), "QuorvaGame");
        // The connection needs both sides to be pumped, so the constructor waits here until the
        // main state machine has fired. The test then starts with the client connected.
        EXPECT_TRUE(pumpUntil([&] { return !room.t.machine->fired.empty(); }));
    }
    // The condition is tested before any work, so one that already holds costs nothing. Each pass
    // moves the manual clock, then the client, the server and the room's frame, in that order. The
    // limit of five seconds is in real time, because the manual clock jumps ahead with every pass.
    // The short sleep gives the loopback packets time to arrive.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            clock->advance(0.501);
            connection->Update();
            server->service();
            room.t.s.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Gives the parameters of the first request with this code, or null if none came. The pointer
    // leads into the server's own record, so it is used at once and not kept across pumping.
    const net::ParameterTable* received(std::uint8_t code) const {
        for (const auto& r : server->requests()) {
            if (r.code() == code) {
                return &r.request().parameters;
            }
        }
        return nullptr;
    }
    std::int32_t state() { return room.get<ISlotStateModel>()->GameState(); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<devserver::GameServer> server;
    std::shared_ptr<main::QuorvaServerService> connection;
    // Declared last, the room is destroyed first, while the connection and the server it talks to
    // still exist. It is not opened here, so the test can open it once the connection is up.
    SlotRoomFixture room{false};
};

// Builds the full table expected at the server: keys 0 and 64, which each room request carries,
// plus the extras. An empty list, as used for 108, means that nothing else may be sent.
net::ParameterTable sent(std::initializer_list<std::pair<std::uint8_t, net::Value>> extra) {
    net::ParameterTable p;
    p.set(0, net::Value(std::int32_t{6}));
    p.set(64, net::Value("R1"));
    for (const auto& [key, value] : extra) {
        p.set(key, value);
    }
    return p;
}

// The module is looked up by its exact name, and its factory is called to see what it makes. The
// cast gives null if the name leads to another kind of view.
TEST(SlotRoad, TheModuleListNamesTheSlotRoom) {
    auto setup = quorva::testing::makeTestSetup();
    install(*setup);
    const auto it = setup->modules().find("Assets.Quorva.SlotModule.SlotContextView");
    ASSERT_NE(it, setup->modules().end());
    EXPECT_NE(dynamic_cast<SlotContextView*>(it->second().get()), nullptr);
}

TEST(SlotRoad, JoinsTheRoomThenFollowsASpinAFreeSpinAndAGamble) {
    Road road;
    // Stops the test if the setup recorded a failure, since the server or the connection may then
    // be null.
    ASSERT_FALSE(::testing::Test::HasFailure());
    auto& fixture = road.room;
    fixture.open();
    fixture.listen({"change_view", "state_change"});
    auto& room = fixture.room();
    // The join is sent only when the room has reached its room_join state, which itself takes some
    // traffic with the server.
    ASSERT_TRUE(road.pumpUntil([&] { return Rooms::state(room) == RoomStates::room_join; }));
    common::RoomJoinItem join{"R1", 6, ""};
    room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                               join);
    // Two signs are needed here: the room has started, and the status reply has brought the view
    // change. After the second one the models checked below are filled.
    ASSERT_TRUE(road.pumpUntil([&] {
        return fixture.t.heardEntry("R1:ROOM_START") &&
               std::find(fixture.events.begin(), fixture.events.end(), "change_view") !=
                   fixture.events.end();
    }));
    ASSERT_NE(road.received(101), nullptr);
    EXPECT_EQ(*road.received(101), sent({{101, net::Value("me")}}));
    ASSERT_NE(road.received(100), nullptr);
    EXPECT_EQ(*road.received(100), sent({{124, net::Value("")}}));
    EXPECT_EQ(fixture.get<ISlotModel>()->GetMachineItem()->MachineId, "7");
    EXPECT_FALSE(fixture.get<ISlotModel>()->IsSpectator());
    EXPECT_EQ(fixture.get<ISlotUserModel>()->SlotUserItem()->Credit, 5000);

    wire::SpinItem spin;
    spin.BetCreditPerLine = 3;
    fixture.dispatch(104, spin);
    // Waiting for the state is enough to know the result was handled. The credit checked next has
    // gone from 5000 to 4700.
    ASSERT_TRUE(road.pumpUntil([&] { return road.state() == 2; }));
    wire::SpinItem bet;
    bet.BetCreditPerLine = 3;
    EXPECT_EQ(*road.received(104), sent({{111, net::Value(json::write(bet))}}));
    EXPECT_EQ(fixture.get<ISlotUserModel>()->SlotUserItem()->Credit, 4700);

    fixture.dispatch(108);
    ASSERT_TRUE(road.pumpUntil([&] { return road.state() == 9; }));
    EXPECT_EQ(*road.received(108), sent({}));
    EXPECT_EQ(fixture.get<ISlotBonusModel>()->BonusItem()->FreeSpinLeft, 9);

    fixture.dispatch(110, std::int32_t{8});
    ASSERT_TRUE(road.pumpUntil([&] { return road.state() == 15; }));
    EXPECT_EQ(*road.received(110), sent({{120, net::Value(std::int32_t{8})}}));
    EXPECT_EQ(fixture.get<ISlotDoubleDownModel>()->DoubleDownItem()->Result, 8);
    EXPECT_EQ(fixture.get<ISlotBonusModel>()->BonusItem()->TotalAmount, 900);
    // The spin and the free spin each add one entry to the history. The gamble step adds none, so
    // the count is two and not three.
    EXPECT_EQ(fixture.get<ISlotHistoryModel>()->HistoryList().size(), 2u);
    EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
    const std::vector<std::string> states(fixture.events.begin(), fixture.events.end());
    // The view changes were noted in the same list, so they are filtered out and only the order of
    // the states is compared.
    std::vector<std::string> onlyStates;
    for (const auto& e : states) {
        if (e.rfind("state_change", 0) == 0) {
            onlyStates.push_back(e);
        }
    }
    // The status gives state 0. The spin then passes through 1 to 2, the free spin through 7 to 9
    // and the gamble through 11 to 15. The waits above look only at the last state of each pair,
    // so this list is what proves the steps in between.
    EXPECT_EQ(onlyStates,
              (std::vector<std::string>{"state_change=0", "state_change=1", "state_change=2",
                                        "state_change=7", "state_change=9", "state_change=11",
                                        "state_change=15"}));
}

}  // namespace
}  // namespace quorva::games::slots::testing
