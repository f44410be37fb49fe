// Every game room's waits end at the answer deadline: the overlay goes and
// the room's error dialog shows. The server here never answers; the test
// answers by hand up to the request that is left waiting.
#include <gtest/gtest.h>

#include <functional>

#include "common/context/ReplyDeadline.h"
#include "games/dice/DiceContextView.h"
#include "games/slots/SlotContextView.h"
#include "games/texas/TexasHoldemContextView.h"
#include "games/tienlen/TienLenContextView.h"
#include "platform/net/Value.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/slots/SlotCodes.h"
#include "protocol/tienlen/TienLenCodes.h"
#include "protocol/tienlen/TienLenMessages.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "videochat/VideoChatContextView.h"

namespace quorva::common::testing {
namespace {

using net::Value;

// The type goes in as a bare number, so roomJson(5) gives {"RoomID": "R1", "Name": "Table",
// "RoomType": 5}. The id is the same R1 that answer and opens use, which keeps replies and room in
// step.
std::string roomJson(std::int32_t type) {
    return R"({"RoomID": "R1", "Name": "Table", "RoomType": )" + std::to_string(type) + "}";
}

// Plays the server's part by dispatching a reply on the room's own dispatcher under the request's
// code. Parameter 64 carries the room id and key the JSON payload, so key changes with the
// request: 60 for the room replies, 67 for the user list.
void answer(ModuleContextView& room, std::uint8_t code, std::uint8_t key, const std::string& json) {
    room.Dispatcher().dispatch(std::int32_t{code},
                               reply(code, {{64, Value("R1")}, {key, Value(json)}}));
}

struct Game {
    const char* name;
    std::int32_t type;
    std::function<ModuleContextView&(Rooms&)> open;
};

// Fixes the view class at compile time behind one function type, so rooms of different classes fit
// in one table. The type is captured by value because the function runs after opens has returned.
template <class View>
std::function<ModuleContextView&(Rooms&)> opens(std::int32_t type) {
    return
        [type](Rooms& t) -> ModuleContextView& { return t.openRoom<View>(roomItem("R1", type)); };
}

// How far a row takes the room before the request that is left unanswered.
struct Wait {
    const char* name;
    std::function<void(ModuleContextView&, std::int32_t type)> reach;
    std::uint8_t unanswered;  // the request left waiting
};

// Answers 70, then dispatches 64 with a RoomJoinItem instead of a reply, so the join request goes
// out and stays open.
void join(ModuleContextView& room, std::int32_t type) {
    answer(room, 70, 60, roomJson(type));
    room.Dispatcher().dispatch(std::int32_t{64}, RoomJoinItem{"R1", type, ""});
}

// The user list, here a single player, is the last answer the games share; what a room asks after
// it belongs to that game.
void joined(ModuleContextView& room, std::int32_t type) {
    join(room, type);
    answer(room, 64, 60, roomJson(type));
    answer(room, 69, 67, R"([{"UserKey": "me", "UserName": "Me"}])");
}

TEST(GameRoomWaits, EveryRequestLeftUnansweredEndsInTheRoomsErrorDialog) {
    const Game games[] = {
        {"tien len", 5, opens<games::tienlen::TienLenContextView>(5)},
        {"texas", 8, opens<games::texas::TexasHoldemContextView>(8)},
        {"dice", 4, opens<games::dice::DiceContextView>(4)},
        {"slots", 6, opens<games::slots::SlotContextView>(6)},
        {"video chat", 9, opens<videochat::VideoChatContextView>(9)},
    };
    const Wait shared[] = {
        {"status", [](ModuleContextView&, std::int32_t) {}, 70},
        {"join", join, 64},
        {"user list",
         [](ModuleContextView& room, std::int32_t type) {
             join(room, type);
             answer(room, 64, 60, roomJson(type));
         },
         69},
    };
    // The games' own waits behind the overlay.
    struct Own {
        std::int32_t type;
        Wait wait;
    };
    // Types 8 and 9 have no row and run just the three shared waits, while 5, 4 and 6 run four
    // each, which makes 18 cases.
    const Own own[] = {
        {5,
         {"sit",
          [](ModuleContextView& room, std::int32_t type) {
              joined(room, type);
              protocol::tienlen::SitDownInfo seat;
              seat.index = 0;
              seat.isSitDown = true;
              room.Dispatcher().dispatch(
                  ioc::keyOf(protocol::tienlen::TienLenOperationCode::SitDown), seat);
          },
          105}},
        {4, {"the table after joining", joined, 104}},
        {6, {"the machine after joining", joined, 101}},
    };
    for (const auto& game : games) {
        std::vector<Wait> waits(std::begin(shared), std::end(shared));
        for (const auto& o : own) {
            if (o.type == game.type) {
                waits.push_back(o.wait);
            }
        }
        for (const auto& wait : waits) {
            SCOPED_TRACE(std::string(game.name) + ", " + wait.name);
            // A new fixture for each wait, so no clock reading, sent request or open dialog
            // carries over.
            Rooms t;
            auto& room = game.open(t);
            wait.reach(room, game.type);
            // Both checks have to pass before the clock moves. A room that had asked nothing would
            // have no overlay, and the later check that it is gone would then prove nothing.
            ASSERT_NE(t.server->last(wait.unanswered), nullptr) << "the request went out";
            ASSERT_TRUE(Rooms::shows(room, "WaitingPrefab"));
            // Half a second past the deadline, then one frame for the room to act on the new time.
            t.s.clock.advance(ReplyDeadline::SECONDS + 0.5);
            t.s.frame();
            EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
            EXPECT_TRUE(Rooms::shows(room, "RoomErrorPrefab"));
            EXPECT_EQ(Rooms::state(room), RoomStates::room_error);
        }
    }
}

}  // namespace
}  // namespace quorva::common::testing
