/*
 * Tests how a room's waits end, and which replies it accepts, with a server that records requests
 * and answers nothing. Replies are dispatched straight to the room, so its state can be checked
 * right after the call. Time is a test clock: advancing it has an effect only once a frame runs,
 * so the two go together. The later tests check that replies about another room are refused and
 * that outgoing requests keep the identity the room was opened with.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/context/ReplyDeadline.h"
#include "common/rooms/RoomReplyDeadline.h"
#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::common::testing {
namespace {

using net::Value;

constexpr const char* kRoom = R"({"RoomID": "R1", "RoomType": 5, "Name": "Table"})";

// Parameter 64 names R1 in each reply, even where the JSON describes another room, so a refusal
// has to come from the payload.
void answer(ModuleContextView& room, std::uint8_t code, std::uint8_t key, const char* json) {
    room.Dispatcher().dispatch(std::int32_t{code},
                               reply(code, {{64, Value("R1")}, {key, Value(json)}}));
}

// Every wait of a room ends: the framework's status and join, and a game's own
// request behind the overlay while joined. The server here never answers.
TEST(RoomWaits, AWaitWithoutAnswerEndsInTheErrorDialogAndItsOkLeavesTheRoom) {
    struct Row {
        const char* name;
        // Starts with the room waiting for its status, which is where openRoom leaves it; the
        // status row therefore has nothing to do.
        std::function<void(ModuleContextView&)> reach;  // from the status request on
        RoomStates waiting;
    };
    const Row rows[] = {
        {"status", [](ModuleContextView&) {}, RoomStates::room_waiting},
        {"join",
         [](ModuleContextView& room) {
             answer(room, 70, 60, kRoom);
             room.Dispatcher().dispatch(std::int32_t{64}, RoomJoinItem{"R1", 5, ""});
         },
         RoomStates::room_joining},
        {"a game's own request",
         [](ModuleContextView& room) {
             answer(room, 70, 60, kRoom);
             room.Dispatcher().dispatch(std::int32_t{64}, RoomJoinItem{"R1", 5, ""});
             answer(room, 64, 60, kRoom);
             answer(room, 69, 67, R"([{"UserKey": "me", "UserName": "Me"}])");
             // Showing the overlay while joined is enough to start a wait; no request is sent
             // here.
             room.Dispatcher().dispatch(PrefabEvent::ADD, std::string("WaitingPrefab"));
         },
         RoomStates::room_joined},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rooms t;
        auto& room = t.openRoom(roomItem("R1", 5));
        row.reach(room);
        ASSERT_EQ(Rooms::state(room), row.waiting);
        ASSERT_TRUE(Rooms::shows(room, "WaitingPrefab"));

        // Half a second short of the limit nothing may change. The next step adds one second, so
        // the second check falls half a second past it.
        t.s.clock.advance(ReplyDeadline::SECONDS - 0.5);
        t.s.frame();
        EXPECT_TRUE(Rooms::shows(room, "WaitingPrefab")) << "not yet";
        EXPECT_EQ(Rooms::state(room), row.waiting);

        t.s.clock.advance(1.0);
        t.s.frame();
        EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
        EXPECT_TRUE(Rooms::shows(room, "RoomErrorPrefab"));
        EXPECT_EQ(Rooms::state(room), RoomStates::room_error);
        EXPECT_EQ(Rooms::get<IRoomErrorModel>(room)->ErrorMsg(),
                  std::string(ReplyDeadline::NO_ANSWER));
        // The failure itself sends no leave; that waits until the player closes the dialog.
        EXPECT_EQ(t.server->count(65), 0);

        // The dialog's OK ends the room; the player may be seated, so it leaves.
        room.Dispatcher().dispatch(QRContextEvent::DESTROY);
        t.s.frame();
        EXPECT_FALSE(t.registered("R1"));
        EXPECT_EQ(t.server->count(65), 1);
        EXPECT_TRUE(t.heardEntry("R1:ROOM_STOP"));
    }
}

TEST(RoomWaits, AnAnsweredWaitLeavesNoDeadlineBehind) {
    Rooms t;
    auto& room = t.openRoom(roomItem("R1", 5));
    answer(room, 70, 60, kRoom);
    ASSERT_EQ(Rooms::state(room), RoomStates::room_join);
    // The join screen waits for the player, not the server, so even three times the limit must
    // pass without effect. A deadline left over from the status request would have put the room
    // into its error state here.
    t.s.clock.advance(ReplyDeadline::SECONDS * 3);
    t.s.frame();
    EXPECT_EQ(Rooms::state(room), RoomStates::room_join);
    EXPECT_FALSE(Rooms::shows(room, "RoomErrorPrefab"));
    EXPECT_FALSE(Rooms::get<RoomReplyDeadline>(room)->Expired());
}

// A status or join reply names the room being entered, else it is refused
// like an unreadable one: the room ends and sends no join.
TEST(RoomWaits, AReplyForAnotherRoomIsRefused) {
    struct Row {
        const char* name;
        const char* room;
    };
    // The first two rows each differ from the opened room, R1 of type 5, in one field, so both id
    // and type must be compared. The last has the right id and a type below zero.
    const Row rows[] = {
        {"another RoomID", R"({"RoomID": "R2", "RoomType": 5})"},
        {"another RoomType", R"({"RoomID": "R1", "RoomType": 8})"},
        {"RoomType out of range", R"({"RoomID": "R1", "RoomType": -1})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // First the status reply is wrong: the overlay goes, the join screen does not appear,
            // and after a frame the room is gone.
            Rooms t;
            auto& room = t.openRoom(roomItem("R1", 5));
            answer(room, 70, 60, row.room);
            EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
            EXPECT_FALSE(Rooms::shows(room, "RoomJoinPrefab"));
            t.s.frame();
            EXPECT_FALSE(t.registered("R1"));
            EXPECT_TRUE(t.heardEntry("R1:ROOM_STOP"));
            EXPECT_EQ(t.server->count(64), 0);
        }
        {
            // Then the status is right and the join reply wrong. The fresh fixture keeps the
            // requests of the first case out of the counts.
            Rooms t;
            auto& room = t.openRoom(roomItem("R1", 5));
            answer(room, 70, 60, kRoom);
            room.Dispatcher().dispatch(std::int32_t{64}, RoomJoinItem{"R1", 5, ""});
            answer(room, 64, 60, row.room);
            t.s.frame();
            EXPECT_FALSE(t.registered("R1"));
            EXPECT_EQ(t.server->count(69), 0) << "no user list for a room never joined";
        }
    }
}

// Whatever a reply or an update names, the room's requests keep its own id
// and kind.
TEST(RoomWaits, RequestsKeepTheRoomsOwnIdAndKind) {
    Rooms t;
    auto& room = t.openRoom(roomItem("R1", 5));
    answer(room, 70, 60, kRoom);
    // The pushed update may rename the room, which shows that it was applied, yet its R9 and type
    // 8 must not reach the requests.
    room.Dispatcher().dispatch(
        std::int32_t{91},
        pushed(91, {{64, Value("R1")}, {60, Value(R"({"RoomID": "R9", "RoomType": 8,
                                                        "Name": "Moved"})")}}));
    EXPECT_EQ(Rooms::get<protocol::RoomItem>(room)->Name, "Moved");
    // Even the join item names the other room. Its key is taken, while id and type are sent as R1
    // and 5.
    room.Dispatcher().dispatch(std::int32_t{64}, RoomJoinItem{"R9", 8, "key"});
    const auto* join = t.server->last(64);
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->text(64), "R1");
    EXPECT_EQ(join->text(0), "5");
    EXPECT_EQ(join->text(65), "key");
}

}  // namespace
}  // namespace quorva::common::testing
