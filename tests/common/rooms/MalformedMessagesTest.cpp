/*
 * Feeds broken server messages straight into an open room's dispatcher and checks that they are
 * logged and dropped without a command throwing. A bad reply about the room's status, joining or
 * user list ends the room, while a bad bank reply or pushed event leaves it and its models as they
 * were. A second test shows that an event handler takes pushed events alone, not replies under the
 * same code.
 */
#include <gtest/gtest.h>

#include "platform/net/Value.h"
#include "tests/common/rooms/RoomsFixture.h"

namespace quorva::common::testing {
namespace {

using net::ParameterTable;
using net::Value;

TEST(RoomMessages, MalformedRepliesAndEventsAreLoggedAndDroppedAndTheClientRuns) {
    // The message is built by a function, so it is made inside the loop for the row being run. The
    // lambdas hold the room id by reference, which works because it is declared before the table
    // and outlives it.
    struct Row {
        const char* name;
        std::int32_t code;
        std::function<std::any()> data;
        bool roomEnds;
    };
    const Value id("R1");
    // The rows break messages in different ways: a missing key, text that does not parse, JSON of
    // the wrong shape such as an object where a list belongs, and a value that is not text at all.
    // In the second user list the outer array is right and a single bad field inside one user
    // still rejects the whole list.
    const Row rows[] = {
        {"status without its room", 70,
         [&] {
             return std::any(reply(70, {{64, id}}));
         },
         true},
        {"status room not JSON", 70,
         [&] {
             return std::any(reply(70, {{64, id}, {60, Value("{not json")}}));
         },
         true},
        {"join room of the wrong type", 64,
         [&] {
             return std::any(reply(64, {{64, id}, {60, Value("[1, 2]")}}));
         },
         true},
        {"user list not a list", 69,
         [&] {
             return std::any(reply(69, {{64, id}, {67, Value(R"({"a": 1})")}}));
         },
         true},
        {"user list with a wrongly typed user", 69,
         [&] {
             return std::any(reply(69, {{64, id}, {67, Value(R"([{"Roles": "x"}])")}}));
         },
         true},
        {"bank without its item", 72,
         [&] {
             return std::any(reply(72, {{64, id}}));
         },
         false},
        {"user joined without a user", 86,
         [&] {
             return std::any(pushed(86, {{64, id}}));
         },
         false},
        {"user left, bad JSON", 87,
         [&] {
             return std::any(pushed(87, {{64, id}, {66, Value("{")}}));
         },
         false},
        {"user update of the wrong type", 90,
         [&] {
             return std::any(pushed(90, {{64, id}, {66, Value("[]")}}));
         },
         false},
        {"chat line, bad JSON", 89,
         [&] {
             return std::any(pushed(89, {{64, id}, {73, Value("}{")}}));
         },
         false},
        {"room update, a number", 91,
         [&] {
             return std::any(pushed(91, {{64, id}, {60, Value(std::int32_t{7})}}));
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Rooms t;
        auto& room = t.openRoom(roomItem("R1", 5));
        ASSERT_TRUE(Rooms::shows(room, "WaitingPrefab"));
        // Copied by value, so the comparison below is with the earlier state and not with the same
        // object.
        const auto before = *Rooms::get<protocol::RoomItem>(room);
        // Starts after the room has opened, so lines logged while opening it are not counted.
        Logged logged;
        room.Dispatcher().dispatch(row.code, row.data());
        EXPECT_TRUE(logged.has(log::Level::Error, "malformed"));
        EXPECT_FALSE(logged.has(log::Level::Error, "failed"));  // no command threw
        if (row.roomEnds) {
            // The waiting screen goes during the dispatch itself, whereas the room's registration
            // is checked after a frame.
            EXPECT_FALSE(Rooms::shows(room, "WaitingPrefab"));
        } else {
            EXPECT_EQ(Rooms::get<IRoomUserListModel>(room)->UserCount(), 0);
            // The chat already holds one entry once the room is open, so a dropped line must leave
            // the count at one, not zero.
            EXPECT_EQ(Rooms::get<IRoomChatModel>(room)->ChatMsgList().size(), 1u);
            EXPECT_EQ(Rooms::get<protocol::RoomItem>(room)->Name, before.Name);
            EXPECT_EQ(t.bank->updates, 0);
        }
        t.s.frame();
        EXPECT_EQ(t.registered("R1"), !row.roomEnds);
    }
}

TEST(RoomMessages, EventHandlersIgnoreRepliesAndMissingData) {
    Rooms t;
    auto& room = t.openRoom(roomItem("R1", 5));
    const ParameterTable user{{66, Value(R"({"UserKey": "u1", "UserName": "Ann"})")}};
    // The user in this table is valid. It is refused only because it comes as a reply, as the same
    // table is accepted below when pushed.
    room.Dispatcher().dispatch(86, reply(86, user));
    // With no payload at all the handler must return quietly and add nobody.
    room.Dispatcher().dispatch(86);
    EXPECT_EQ(Rooms::get<IRoomUserListModel>(room)->UserCount(), 0);
    room.Dispatcher().dispatch(86, pushed(86, user));
    EXPECT_EQ(Rooms::get<IRoomUserListModel>(room)->UserCount(), 1);
    // An accepted join is also announced to the chat, which the room's recorded events show.
    EXPECT_TRUE(t.heardEntry("R1:room_receive_chat"));
}

}  // namespace
}  // namespace quorva::common::testing
