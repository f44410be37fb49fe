/*
 * Drives the room-list module through its dispatcher and checks what it asks of the recorded
 * server, which events it raises, what its models hold and which prefabs it shows. A test builds
 * its own RoomList, brings it to the state it needs with start() or ready(), then dispatches
 * requests and replies under the numbers 47, 66 and 60. Tests that count events after a longer
 * setup clear t.events first, so the counts cover just the step under test. Most tests are tables
 * whose rows run against a fresh module.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/lobby/roomlist/RoomListFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = RoomListStates;

// Matches whole entries, so an entry with text after the event name is not counted under the bare
// name. The cast keeps comparisons with the int fields of the tables signed.
int count(const std::vector<std::string>& v, const std::string& entry) {
    return static_cast<int>(std::count(v.begin(), v.end(), entry));
}

// The second start() and the late state_initialize must both be without effect. No reply is
// dispatched, so the module rests in get_game_list with its one request out.
TEST(RoomListStart, StartsOnceAsksForGamesOnceAndSendsTheRightRequest) {
    RoomList t;
    t.start();
    t.start();
    t.d().dispatch("state_initialize");
    // Asserted rather than expected, because the pointer from last(47) is dereferenced right
    // after.
    ASSERT_EQ(t.server->count(47), 1);
    const auto* sent = t.server->last(47);
    EXPECT_EQ(sent->integer(0), 1);
    EXPECT_EQ(sent->text(42), "RoomListModule");
    EXPECT_EQ(t.state(), S::get_game_list);
    EXPECT_TRUE(Rooms::shows(*t.view, "RoomTypeListPrefab"));
}

// A bad game list must not block the module: each row ends in room_list_ready. An accepted reply
// adds its games and raises one update even when nothing could be read, since adding an empty list
// also counts as an addition. A refused reply adds nothing and raises no update.
TEST(GameListReplies, AnyReplyReachesReadyWithTheReadableGames) {
    struct Row {
        const char* name;
        std::function<protocol::Response()> reply;
        std::vector<std::string> games;
        int updates;
    };
    const Row rows[] = {
        {"two games",
         [] {
             return textReply(47, {{35, R"([{"name":"Tien Len","gameType":5},)"
                                        R"({"name":"Dice","gameType":4}])"}});
         },
         {"Tien Len", "Dice"},
         1},
        {"refused",
         [] {
             // The payload is readable on purpose: with a non-zero code it has to be ignored, so
             // "x" must not turn up among the games.
             return textReply(47, {{35, R"([{"name":"x"}])"}}, 7, "no");
         },
         {},
         0},
        {"routed here with code 4",
         [] {
             return textReply(47, {{35, R"([{"name":"x"}])"}}, 4, "x");
         },
         {},
         0},
        {"no payload", [] { return textReply(47, {}); }, {}, 1},
        {"null",
         [] {
             return textReply(47, {{35, "null"}});
         },
         {},
         1},
        {"not a list",
         [] {
             return textReply(47, {{35, R"({"name":"x"})"}});
         },
         {},
         1},
        {"a list of the wrong things",
         [] {
             return textReply(47, {{35, "[1,2]"}});
         },
         {},
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomList t;
        // Set before start(), because the remembered room is joined as soon as the game list has
        // been answered. The join then shows that even a refused reply went the whole way to
        // ready.
        t.login->DefaultRoom = std::string("R7");
        t.login->GameType = std::string("5");
        t.start();
        t.d().dispatch(47, row.reply());
        std::vector<std::string> names;
        for (const auto& g : t.games()->RoomTypeList()) {
            names.push_back(g.name.value_or(""));
        }
        EXPECT_EQ(names, row.games);
        EXPECT_EQ(count(t.events, "room_type_update"), row.updates);
        EXPECT_EQ(t.state(), S::room_list_ready);
        EXPECT_EQ(count(t.events, "room_forward_join"), 1) << "the remembered room is joined";
    }
}

// The mark in a part, not the number of parts, ends a fetch: "1" closes it, "0" or no mark leaves
// it open. In the row with an error in the middle, a and b are appended, the part with code 9 adds
// nothing and raises state_error, and the later part still appends c but raises no
// state_show_room_list because the fetch is already over.
TEST(RoomListReplies, PartsAppendUntilTheLastAndErrorsEndTheFetch) {
    struct Row {
        const char* name;
        std::vector<protocol::Response> parts;
        std::vector<std::string> rooms;
        int shown;   // state_show_room_list
        int errors;  // state_error
    };
    const std::string two = R"([{"RoomID":"a","RoomType":5},{"RoomID":"b","RoomType":5}])";
    const std::string one = R"([{"RoomID":"c","RoomType":5}])";
    const Row rows[] = {
        {"two parts", {RoomList::part(two, "0"), RoomList::part(one, "1")}, {"a", "b", "c"}, 1, 0},
        {"one empty last part", {RoomList::part("[]", "1")}, {}, 1, 0},
        {"a part without an end mark is not the last",
         {RoomList::part(two, std::nullopt)},
         {"a", "b"},
         0,
         0},
        {"an error part in the middle",
         {RoomList::part(two, "0"), RoomList::part(one, "0", 9), RoomList::part(one, "1")},
         {"a", "b", "c"},
         0,
         1},
        {"code 4 routed from another module", {RoomList::part(one, "1", 4)}, {}, 0, 1},
        {"malformed list counts as empty",
         {RoomList::part("{oops", "0"), RoomList::part(one, "1")},
         {"c"},
         1,
         0},
        {"a bad room is dropped",
         {RoomList::part(R"([{"RoomID":"a"},{"RoomID":7},"x",{"RoomID":"b"}])", "1")},
         {"a", "b"},
         1,
         0},
        {"a part without its list", {textReply(66, {{46, "1"}})}, {}, 1, 0},
        {"a second last part is appended but ends nothing",
         {RoomList::part(one, "1"), RoomList::part(two, "1")},
         {"c", "a", "b"},
         1,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomList t;
        t.ready();
        // Left over from before the fetch. It is missing from the expected ids of every row, so
        // starting a fetch has to empty the list.
        t.rooms()->ADD(room("stale"));
        t.machine()->GetRoomList(game(5, "Tien Len"));
        ASSERT_EQ(t.server->count(66), 1);
        const auto* sent = t.server->last(66);
        EXPECT_EQ(sent->integer(0), 5);
        EXPECT_EQ(sent->integer(63), 1);
        EXPECT_EQ(sent->text(42), "RoomListModule");
        EXPECT_TRUE(Rooms::shows(*t.view, "WaitingPrefab"));
        // Drops the events of the setup and the request, leaving those the parts cause.
        t.events.clear();
        for (const auto& p : row.parts) {
            t.d().dispatch(66, p);
        }
        std::vector<std::string> ids;
        for (const auto& r : t.rooms()->RoomList()) {
            ids.push_back(r.RoomID.value_or(""));
        }
        EXPECT_EQ(ids, row.rooms);
        EXPECT_EQ(count(t.events, "state_show_room_list"), row.shown);
        EXPECT_EQ(count(t.events, "state_error"), row.errors);
        // Success and error both return to ready and take the waiting screen away. Rows with
        // neither have had no closing part, so the machine still sits in get_room_list.
        if (row.shown + row.errors > 0) {
            EXPECT_EQ(t.state(), S::room_list_ready);
            EXPECT_FALSE(Rooms::shows(*t.view, "WaitingPrefab"));
        } else {
            EXPECT_EQ(t.state(), S::get_room_list);
        }
    }
}

// No reply is dispatched, so the machine stays in get_room_list, where it refuses a second fetch
// as well as a join. The request for game 4 is dropped, not queued.
TEST(RoomListReplies, NoSecondRequestWhileFetching) {
    RoomList t;
    t.ready();
    t.machine()->GetRoomList(game(5, "Tien Len"));
    t.machine()->GetRoomList(game(4, "Dice"));
    t.machine()->JoinRoom(room("x"));
    EXPECT_EQ(t.server->count(66), 1);
    EXPECT_EQ(count(t.events, "room_forward_join"), 0);
}

// An empty id is treated like a missing one: both mean a new room.
TEST(CreateRoomRequest, ANewRoomSendsNoRoomIdAndAKnownOneSendsIt) {
    for (const auto& [id, expected] :
         std::vector<std::pair<json::Text, std::optional<std::string>>>{
             {std::nullopt, std::nullopt}, {std::string(), std::nullopt}, {"R5", "R5"}}) {
        RoomList t;
        t.ready();
        auto r = room("");
        r.RoomID = id;
        r.RoomType = 9;
        r.Name = std::string("Mine");
        // Number 60 serves both directions. A RoomItem as data is the wish to create a room, while
        // a Response under the same number is the server's answer.
        t.d().dispatch(60, r);
        ASSERT_EQ(t.server->count(60), 1);
        const auto* sent = t.server->last(60);
        EXPECT_EQ(sent->text(64), expected);
        // Parameter 64 has to be absent for a new room, not present with an empty text.
        EXPECT_EQ(sent->has(64), expected.has_value());
        EXPECT_EQ(sent->integer(0), 9);
        EXPECT_EQ(sent->text(41), "RoomListModule");
        // The room travels as JSON text in parameter 60, so it is decoded again to see that its
        // fields survived.
        const auto back = json::decode<protocol::RoomItem>(*sent->text(60));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Name, "Mine");
        EXPECT_TRUE(Rooms::shows(*t.view, "WaitingPrefab"));
    }
}

// A join needs both a zero code and a readable room. With a non-zero code the server's text is
// raised as error_message and a message box appears; a zero code without a usable room has no such
// text, so there is just the box.
TEST(CreateRoomReplies, RefusalTellsJoinsNothingSuccessJoins) {
    struct Row {
        const char* name;
        protocol::Response reply;
        bool joined;
        bool errorMessage;
        bool messageBox;
    };
    const Row rows[] = {
        {"created", textReply(60, {{60, R"({"RoomID":"N1","RoomType":9})"}}), true, false, false},
        {"refused", textReply(60, {}, 3, "Name taken"), false, true, true},
        {"routed with code 4", textReply(60, {}, 4, "Name taken"), false, true, true},
        {"created without a room", textReply(60, {}), false, false, true},
        {"created with a broken room", textReply(60, {{60, "["}}), false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RoomList t;
        t.ready();
        // Sends the request first, which brings up WaitingPrefab, so that its absence at the end
        // shows the reply removed it.
        t.d().dispatch(60, room("", 1));
        t.events.clear();
        t.d().dispatch(60, row.reply);
        EXPECT_EQ(t.heard("room_forward_join"), row.joined);
        EXPECT_EQ(t.heard("error_message=Name taken"), row.errorMessage);
        EXPECT_EQ(count(t.events, "main_message"), row.messageBox ? 1 : 0);
        EXPECT_FALSE(Rooms::shows(*t.view, "WaitingPrefab"));
    }
}

// The open fetch keeps the machine in get_room_list, where joining is refused, so the created room
// is not entered although the reply itself is good.
TEST(CreateRoomReplies, ASuccessWhileFetchingJoinsNothing) {
    RoomList t;
    t.ready();
    t.machine()->GetRoomList(game(5, "Tien Len"));
    t.d().dispatch(60, textReply(60, {{60, R"({"RoomID":"N1","RoomType":9})"}}));
    EXPECT_FALSE(t.heard("room_forward_join"));
}

// The type must be a decimal number from its first to its last character and fit 32 bits. "-3"
// passes; "5x" and " 5" fail, and so does "2147483648", which is one above the largest
// std::int32_t.
TEST(RememberedRoom, JoinedAfterTheGameListOnlyWithBothValuesAndADecimalType) {
    struct Row {
        json::Text room;
        json::Text type;
        std::optional<std::int32_t> joinedType;
    };
    const Row rows[] = {
        {"R7", "5", 5},
        {"R7", "-3", -3},
        {"R7", std::nullopt, std::nullopt},
        {"R7", "", std::nullopt},
        {"", "5", std::nullopt},
        {std::nullopt, "5", std::nullopt},
        {"R7", "5x", std::nullopt},
        {"R7", " 5", std::nullopt},
        {"R7", "2147483648", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.room.value_or("<none>") + "/" + row.type.value_or("<none>"));
        RoomList t;
        t.login->DefaultRoom = row.room;
        t.login->GameType = row.type;
        std::optional<protocol::RoomItem> joined;
        // Must be added before ready(), because the join is raised while the module is being
        // brought there.
        t.d().addListener("room_forward_join",
                          [&](const ioc::Event& e) { joined = *e.dataAs<protocol::RoomItem>(); });
        t.ready();
        EXPECT_EQ(t.state(), S::room_list_ready);
        // Compares presence first, so the values are read just for rows that expect a join.
        ASSERT_EQ(joined.has_value(), row.joinedType.has_value());
        if (joined) {
            EXPECT_EQ(joined->RoomID, row.room);
            EXPECT_EQ(joined->RoomType, *row.joinedType);
        }
    }
}

// Data of the wrong type under a known event must be logged as an error and go no further: no
// request, no join. The module is ready, so the state is not what holds these events back.
TEST(RoomListEvents, WrongDataSendsNothing) {
    RoomList t;
    t.ready();
    // Created before the dispatches so that it can collect what they log.
    Logged logged;
    t.d().dispatch("state_get_room_list", std::string("5"));
    t.d().dispatch(66, std::int32_t{5});
    t.d().dispatch("action_join_room", std::string("R1"));
    t.d().dispatch(60, std::string("R1"));
    EXPECT_EQ(t.server->count(66), 0);
    EXPECT_EQ(t.server->count(60), 0);
    EXPECT_FALSE(t.heard("room_forward_join"));
    EXPECT_TRUE(logged.has(log::Level::Error, "GetRoomListStateCommand"));
    EXPECT_TRUE(logged.has(log::Level::Error, "JoinRoomCommand"));
}

TEST(RoomListRooms, AGameRoomTakesTheGameTypesAwayAndBringsThemBackOnce) {
    RoomList t;
    t.ready();
    ASSERT_TRUE(Rooms::shows(*t.view, "RoomTypeListPrefab"));
    t.d().dispatch("ROOM_START");
    EXPECT_FALSE(Rooms::shows(*t.view, "RoomTypeListPrefab"));
    // Start and stop are both doubled to show that repeats do no harm: one start hides the list,
    // and after the stops it is shown again.
    t.d().dispatch("ROOM_START");
    t.d().dispatch("ROOM_STOP");
    t.d().dispatch("ROOM_STOP");
    EXPECT_TRUE(Rooms::shows(*t.view, "RoomTypeListPrefab"));
    EXPECT_EQ(t.view->gameObject().findChild("RoomTypeList") != nullptr, true);
}

}  // namespace
}  // namespace quorva::lobby::testing
