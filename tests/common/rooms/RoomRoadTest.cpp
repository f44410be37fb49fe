/*
 * Plays the life of a room against a local server over loopback UDP, from the status request
 * through join and user list to the leave. A scenario in JSON fixes the server's answer to each
 * operation, and Road connects the client to it before a room is opened. Replies arrive while the
 * tests pump, so each step waits for a state or for the room's removal before it checks anything.
 * What the client sent is read from the recording server, and what arrived from the link.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/common/rooms/RoomsFixture.h"
#include "tests/support/LoopbackRoad.h"

namespace quorva::common::testing {
namespace {

// The status reply carries this name and the join reply "Table 1", so a test can tell which of the
// two was stored last.
constexpr const char* kRoom = R"({"RoomID": "R1", "RoomType": 5, "Name": "Table"})";
constexpr const char* kJoined = R"({"RoomID": "R1", "RoomType": 5, "Name": "Table 1"})";
constexpr const char* kUsers = R"([{"UserKey": "u1", "UserName": "Ann"},
                                    {"UserKey": "me", "UserName": "Me"}])";

// How the local server answers each room operation; none: no reply at all.
struct Answers {
    // The defaults accept each operation. Rows fill the fields in the order status, join, users; a
    // non-zero code is a refusal.
    std::optional<int> status = 0;
    std::optional<int> join = 0;
    std::optional<int> users = 0;
};

// Builds one entry of the scenario's operations. Without a return code it yields an empty string,
// so the scenario has no entry for that operation and the request stays unanswered. Parameters 0
// and 64 are echoed from the request.
std::string operation(int code, std::optional<int> rc, std::uint8_t key, const char* json) {
    if (!rc) {
        return {};
    }
    std::string out =
        "\"" + std::to_string(code) + "\": {\"returnCode\": " + std::to_string(*rc) +
        ", \"debugMessage\": \"No <b>room</b>\", \"parameters\": {\"0\": {\"request\": 0}, "
        "\"64\": {\"request\": 64}";
    // A refusal carries the message but no payload; a reply with code 0 adds the room or user JSON
    // under the given parameter key.
    if (*rc == 0) {
        out += ", \"" + std::to_string(key) + "\": {\"json\": " + json + "}";
    }
    // The trailing comma is valid only because scenario always puts the leave entry, code 65,
    // after these.
    return out + "}},";
}

// Operation 70 asks for the status, 64 joins, 69 fetches the user list and 65 leaves. The first
// two return a room under parameter 60, the user list comes under 67.
std::string scenario(const Answers& a) {
    return "{\"application\": \"QuorvaGame\", \"operations\": {" +
           operation(70, a.status, 60, kRoom) + operation(64, a.join, 60, kJoined) +
           operation(69, a.users, 67, kUsers) +
           R"("65": {"returnCode": 0, "parameters": {"64": {"request": 64}}}}})";
}

// Rooms against the local game server over loopback UDP.
struct Road {
    // Fatal assertions need a function that returns void, which a constructor is not, so the work
    // sits in start. A failure there does not stop the test body; that is why tests check
    // HasFatalFailure right after building a Road.
    explicit Road(const Answers& answers) { start(answers); }
    void start(const Answers& answers) {
        ASSERT_TRUE(link.connect(t, scenario(answers)));
        ASSERT_EQ(t.machine->fired, std::vector{common::MainTrigger::state_connect_success});
    }
    bool pumpUntil(const std::function<bool()>& done) { return link.pumpUntil(done); }
    bool serverGot(std::uint8_t code) const { return link.received(code) != nullptr; }
    // Does what the join screen would do: dispatches the join operation's code on the room's
    // dispatcher with the room and key as payload.
    void join(ModuleContextView& room, const std::string& key = {}) {
        RoomJoinItem item{"R1", 5, key};
        room.Dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomOperationCode::RoomJoin),
                                   item);
    }
    // Registration is tested first, so the state of a room that has already ended is not asked for
    // while pumping.
    bool inState(ModuleContextView& room, RoomStates state) {
        return t.registered("R1") && Rooms::state(room) == state;
    }

    // Declared before the link, so the link is destroyed first, while the services it was
    // connected to still exist.
    Rooms t;
    ::quorva::testing::LoopbackRoad link;
};

TEST(RoomRoad, PublicAndPrivateRoomsAreJoinedWithTheirKey) {
    for (const char* key : {"", "secret"}) {
        SCOPED_TRACE(key);
        Road road(Answers{});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        Rooms& t = road.t;
        // The private flag follows from the key: a non-empty key opens the room as private.
        auto& room = t.openRoom(roomItem("R1", 5, std::string(key).size() > 0));
        EXPECT_TRUE(t.heardEntry("R1:ROOM_START"));
        EXPECT_TRUE(Rooms::shows(room, "RoomFramePrefab"));
        EXPECT_TRUE(Rooms::shows(room, "WaitingPrefab"));
        // The status reply swaps the waiting overlay for the join screen; joining brings the
        // overlay back until the user list is in.
        ASSERT_TRUE(road.pumpUntil([&] { return road.inState(room, RoomStates::room_join); }));
        EXPECT_TRUE(Rooms::shows(room, "RoomJoinPrefab"));
        EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));

        road.join(room, key);
        EXPECT_EQ(Rooms::state(room), RoomStates::room_joining);
        EXPECT_TRUE(Rooms::shows(room, "WaitingPrefab"));
        ASSERT_TRUE(road.pumpUntil([&] { return road.inState(room, RoomStates::room_joined); }));

        const auto* sent = t.server->last(64);
        ASSERT_NE(sent, nullptr);
        // Within the join request, parameter 65 is the key. The count of 65 at the end of this
        // test concerns the operation of that number, the leave.
        EXPECT_EQ(sent->text(65), key);
        EXPECT_EQ(sent->text(64), "R1");
        EXPECT_EQ(Rooms::get<IRoomUserListModel>(room)->UserCount(), 2);
        EXPECT_EQ(Rooms::get<protocol::RoomItem>(room)->Name, "Table 1");
        // A completed join is remembered in the shared login item, saved through the preferences
        // and listed among the main user's rooms. The game type is stored as text, so 5 becomes
        // "5".
        EXPECT_EQ(t.login->DefaultRoom, "R1");
        EXPECT_EQ(t.login->GameType, "5");
        ASSERT_FALSE(t.prefs->saved.empty());
        EXPECT_EQ(t.prefs->saved.back().DefaultRoom, "R1");
        EXPECT_EQ(t.mainUser->UserItem()->GameUserItem->Rooms->at(0).RoomID, "R1");
        EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
        EXPECT_FALSE(Rooms::shows(room, "RoomJoinPrefab"));
        EXPECT_EQ(t.server->count(65), 0);
    }
}

TEST(RoomRoad, RefusedRepliesEndTheRoomAndLeaveOnlyWhenThePlayerMayBeSeated) {
    struct Row {
        const char* name;
        Answers answers;
        bool join;
        const char* told;  // what the player is shown
        bool leaveSent;
    };
    // After a refused status or user list the room still sends a leave; a refused join means no
    // seat was given, so none is sent. The refused join is also told by error_message, the other
    // two by quick_message.
    const Row rows[] = {
        {"status refused", {3, 0, 0}, false, "R1:quick_message=No <b>room</b>", true},
        {"join refused", {0, 3, 0}, true, "R1:error_message=No <b>room</b>", false},
        {"user list refused", {0, 0, 3}, true, "R1:quick_message=No <b>room</b>", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Road road(row.answers);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        Rooms& t = road.t;
        auto& room = t.openRoom(roomItem("R1", 5));
        if (row.join) {
            // Stops waiting as well if the room ends before its join screen appears.
            ASSERT_TRUE(road.pumpUntil(
                [&] { return !t.registered("R1") || road.inState(room, RoomStates::room_join); }));
            road.join(room);
        }
        ASSERT_TRUE(road.pumpUntil([&] { return !t.registered("R1"); }));
        EXPECT_TRUE(t.heardEntry(row.told));
        EXPECT_TRUE(t.heardEntry("R1:ROOM_STOP"));
        // The first check counts requests handed to the service; the one below waits until the
        // leave has really reached the server over UDP.
        EXPECT_EQ(t.server->count(65), row.leaveSent ? 1 : 0);
        if (row.leaveSent) {
            EXPECT_TRUE(road.pumpUntil([&] { return road.serverGot(65); }));
        }
        EXPECT_EQ(t.login->DefaultRoom.value_or(""), "");
    }
}

TEST(RoomRoad, LeavingFromEachStateSendsTheLeaveUnlessTheRoomFailed) {
    struct Row {
        const char* name;
        Answers answers;
        bool join;
        RoomStates at;
        bool leaveSent;
    };
    // A nullopt answer holds the room in the state under test: without a status reply it stays
    // waiting, without a join reply it stays joining.
    const Row rows[] = {
        {"waiting for status", {std::nullopt, 0, 0}, false, RoomStates::room_waiting, true},
        {"join screen", {0, 0, 0}, false, RoomStates::room_join, true},
        {"join unanswered", {0, std::nullopt, 0}, true, RoomStates::room_joining, true},
        {"joined", {0, 0, 0}, true, RoomStates::room_joined, true},
        {"error", {0, 0, 0}, false, RoomStates::room_error, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Road road(row.answers);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        Rooms& t = road.t;
        auto& room = t.openRoom(roomItem("R1", 5));
        // The other rows, the error row included, pass through the join screen first.
        if (row.at != RoomStates::room_waiting) {
            ASSERT_TRUE(road.pumpUntil([&] { return road.inState(room, RoomStates::room_join); }));
        }
        if (row.join) {
            road.join(room);
            if (row.at == RoomStates::room_joined) {
                ASSERT_TRUE(
                    road.pumpUntil([&] { return road.inState(room, RoomStates::room_joined); }));
            }
        }
        if (row.at == RoomStates::room_error) {
            // Fired by hand from the join screen. A room brought to this state by an expired wait
            // does send its leave, as RoomWaitsTest checks.
            Rooms::get<IRoomStateMachine>(room)->StateFire(RoomTrigger::room_state_error);
        }
        // Confirms the starting state, since a room that had moved on would test a different row.
        ASSERT_EQ(Rooms::state(room), row.at);
        room.Dispatcher().dispatch(QRContextEvent::DESTROY);
        ASSERT_TRUE(road.pumpUntil([&] { return !t.registered("R1"); }));
        EXPECT_EQ(t.server->count(65), row.leaveSent ? 1 : 0);
        // ROOM_STOP goes together with the leave: the failed room is deregistered without either.
        EXPECT_EQ(t.heardEntry("R1:ROOM_STOP"), row.leaveSent);
        if (row.leaveSent) {
            EXPECT_TRUE(road.pumpUntil([&] { return road.serverGot(65); }));
            EXPECT_EQ(t.login->DefaultRoom, "");
        }
    }
}

}  // namespace
}  // namespace quorva::common::testing
