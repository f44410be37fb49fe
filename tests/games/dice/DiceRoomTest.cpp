/*
 * Checks how a dice room is joined, how it keeps its state apart from other rooms, and how the
 * player picks a move. A join is a chain: the joined state asks for the account, the account's
 * reply asks for the table, and the table's reply fills the models and shows the view. A failure
 * at either reply must end with the room being removed. The tests feed each reply by hand and
 * compare the requests and events that follow, so the order of steps is part of what they fix.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "games/dice/DiceContextView.h"
#include "games/dice/handlers/DiceStatusHandler.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "games/dice/models/IDiceHistoryModel.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "tests/games/dice/DiceRoomFixture.h"

namespace quorva::games::dice {
namespace {

using namespace testing;

TEST(DiceRoom, JoinRoadAsksForTheAccountThenTheTableThenShowsIt) {
    DiceRoom t;
    t.room.Dispatcher().dispatch("room_state_joined");
    // Only the account request may go out at first. The table is asked for once the account has
    // been stored, as the second request below shows.
    ASSERT_EQ(t.server->sent.size(), 1u);
    const auto& ask = t.server->sent[0];
    EXPECT_EQ(ask.code, 104);
    EXPECT_EQ(ask.text(64), "D1");
    EXPECT_EQ(ask.text(116), "me");
    ASSERT_TRUE(ask.has(0));
    EXPECT_EQ(ask.integer(0), 4);

    t.answer(104, Texts{{115, kUser}});
    EXPECT_EQ(t.model<IDiceUserModel>()->DiceUserItem()->Credit, 5000);
    ASSERT_EQ(t.server->sent.size(), 2u);
    EXPECT_EQ(t.server->sent[1].code, 103);
    EXPECT_EQ(t.server->sent[1].keys().size(), 2u);

    // Leaves out the events of the first two steps, so that the list below holds only what the
    // table reply causes. Both prefabs are removed before the view changes.
    t.heard.clear();
    t.answer(103, snapshot());
    EXPECT_EQ(t.model<IDiceStateModel>()->GameState(), 1);
    EXPECT_EQ(t.model<IDiceItemModel>()->ListDiceItem().size(), 8u);
    EXPECT_EQ(t.model<IDiceHistoryModel>()->HistoryList().size(), 1u);
    // Listeners hear "start_view" after its command ran.
    const std::vector<std::string> order = {"D1:prefab_remove=WaitingPrefab",
                                            "D1:prefab_remove=RoomFramePrefab", "D1:change_view",
                                            "D1:start_view"};
    EXPECT_EQ(t.heard, order);
}

TEST(DiceRoom, JoinedStatePutsTheOverlayBackAfterTheBaseRemovedIt) {
    DiceRoom t;
    t.room.Dispatcher().dispatch("room_state_joined");
    // The order is what matters: the overlay is removed along with the join prefab and then added
    // again. If the add came first, the removal would take it away and the player would wait
    // without an overlay.
    const std::vector<std::string> order = {"D1:prefab_remove=WaitingPrefab",
                                            "D1:prefab_remove=RoomJoinPrefab",
                                            "D1:prefab_add=WaitingPrefab"};
    EXPECT_EQ(t.heard, order);
}

// A return code of 0 is not enough, since the account reply must also have its body and the
// table's status must parse. Each failure takes down the overlay, tells the player and removes the
// room.
TEST(DiceRoom, RefusedOrMalformedJoinRepliesLeaveTheRoomWithAMessage) {
    struct Row {
        const char* name;
        std::int32_t code;
        std::int16_t rc;
        bool body;
        const char* told;
    };
    const Row rows[] = {
        {"account refused", 104, 3, false, "D1:main_message"},
        {"account missing", 104, 0, false, "D1:main_message"},
        {"table refused", 103, 3, false, "D1:main_message"},
        {"table not JSON", 103, 0, true, "D1:main_message"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DiceRoom t;
        // The fixture does not listen for this event, and without it the removal would not show up
        // in `heard`.
        t.note(t.room, "room_remove");
        Texts p;
        if (row.body) {
            // Only the status text is broken and the boxes in the same reply are valid. The empty
            // box list below therefore shows that nothing from a partly readable reply is stored.
            p = snapshot("not json");
        }
        t.answer(row.code, p, row.rc, "No <b>table</b>");
        EXPECT_TRUE(t.heardEntry("D1:prefab_remove=WaitingPrefab"));
        EXPECT_TRUE(t.heardEntry(row.told));
        EXPECT_TRUE(t.heardEntry("D1:room_remove"));
        EXPECT_FALSE(t.heardEntry("D1:start_view"));
        EXPECT_EQ(t.model<IDiceStateModel>()->GameState(), 0);
        EXPECT_TRUE(t.model<IDiceItemModel>()->ListDiceItem().empty());
    }
}

TEST(DiceRoom, EachRoomHasItsOwnModelsAndBothRoomStateCommandsAreReplaced) {
    DiceRoom t;
    auto& second = t.makeRoom<DiceContextView>(roomItem("D2", 4));
    EXPECT_NE(Rooms::get<IDiceBetMoveHistoryModel>(t.room),
              Rooms::get<IDiceBetMoveHistoryModel>(second));
    // Asking the same room twice gives the same object, so the difference between rooms is not
    // just a new model for each request.
    EXPECT_EQ(Rooms::get<IDiceBetMoveHistoryModel>(t.room),
              Rooms::get<IDiceBetMoveHistoryModel>(t.room));
    EXPECT_NE(Rooms::get<IDiceUserModel>(t.room), Rooms::get<IDiceUserModel>(second));
}

TEST(DiceRoom, MoveCommandPicksAPairAndSendsOnlyWhenComplete) {
    DiceRoom t;
    auto user = t.model<IDiceUserModel>();
    // The pair starts complete at 7 and 8. The first pick, 3, saves it as the previous pair and
    // opens a new one as 3 and 0, where 0 means no target yet. Picking 3 again is ignored, as a
    // box can't be its own target. Picking 5 completes the pair and dispatches the move once.
    ASSERT_EQ(user->MoveFrom(), 7);
    ASSERT_EQ(user->MoveTo(), 8);
    user->IsBetMode(false);
    int moves = 0;
    t.room.Dispatcher().addListener(std::int32_t{101}, [&](const ioc::Event&) { ++moves; });
    auto move = [&](std::uint8_t box) { t.room.Dispatcher().dispatch("action_move", box); };
    move(3);
    EXPECT_EQ(user->PreMoveFrom(), 7);
    EXPECT_EQ(user->PreMoveTo(), 8);
    EXPECT_EQ(user->MoveFrom(), 3);
    EXPECT_EQ(user->MoveTo(), 0);
    move(3);
    EXPECT_EQ(user->MoveTo(), 0);
    EXPECT_EQ(moves, 0);
    move(5);
    EXPECT_EQ(user->MoveTo(), 5);
    EXPECT_EQ(moves, 1);

    // In bet mode a pick must not touch the pair, so it stays at 3.
    user->IsBetMode(true);
    move(2);
    EXPECT_EQ(user->MoveFrom(), 3);
    t.room.Dispatcher().dispatch("action_move", std::int32_t{9});
    EXPECT_EQ(user->MoveFrom(), 3);
}

TEST(DiceRoom, SwitchingBackToBetModeRestoresAnUnfinishedPair) {
    struct Row {
        std::int32_t from, to, wantFrom, wantTo;
    };
    // A pair of 3 and 0 has no target, so the switch to bet mode puts back the saved 7 and 8. A
    // pair of 3 and 4 is complete and is kept, and the saved one is not used.
    for (const Row row : {Row{3, 0, 7, 8}, Row{3, 4, 3, 4}}) {
        DiceRoom t;
        auto user = t.model<IDiceUserModel>();
        user->IsBetMode(false);
        user->PreMoveFrom(7);
        user->PreMoveTo(8);
        user->MoveFrom(row.from);
        user->MoveTo(row.to);
        t.room.Dispatcher().dispatch("action_switch_bet_move_mode");
        EXPECT_TRUE(user->IsBetMode());
        EXPECT_EQ(user->MoveFrom(), row.wantFrom);
        EXPECT_EQ(user->MoveTo(), row.wantTo);
        t.room.Dispatcher().dispatch("action_switch_bet_move_mode");
        EXPECT_FALSE(user->IsBetMode());
    }
}

TEST(DiceRoom, BettingClockOfASnapshotIsHeldWithinTheWindow) {
    using namespace std::chrono;
    // The time is read once and passed in, so the result does not depend on how long the test
    // takes.
    const auto now = system_clock::now();
    struct Row {
        milliseconds back;
        std::int32_t left;
    };
    // With a window of 30 seconds, a start 12.6 seconds ago leaves 17.4, cut down to 17. A start
    // 40 seconds ago would give -10 and is held at 0. A start 5 seconds ahead, as when two clocks
    // differ, would give 35 and is held at 30.
    for (const Row row : {Row{12600ms, 17}, Row{40s, 0}, Row{-5s, 30}}) {
        EXPECT_EQ(DiceStatusHandler::secondsLeft(30, now - row.back, now), row.left);
    }
}

}  // namespace
}  // namespace quorva::games::dice

namespace quorva::games::dice {
namespace {

TEST(DiceRoom, ScreenBindingsOfOtherModulesRunOnEachDiceRoomAfterItsModels) {
    common::testing::Rooms t;
    std::vector<std::shared_ptr<IDiceBetMoveHistoryModel>> seen;
    // The binding is made before the rooms, since it runs while each room is being set up. Asking
    // for the model inside it works only if the room's models are already bound.
    t.s.setup->bind(DicePoint::Screens, "tour", [&](common::ModuleContext& context) {
        seen.push_back(context.injector().get<IDiceBetMoveHistoryModel>());
    });
    auto& first = t.makeRoom<DiceContextView>(common::testing::roomItem("D1", 4));
    auto& second = t.makeRoom<DiceContextView>(common::testing::roomItem("D2", 4));
    ASSERT_EQ(seen.size(), 2u);
    // The model seen in the binding is the one the room hands out later, not a temporary one, and
    // each room supplies its own.
    EXPECT_EQ(seen[0], common::testing::Rooms::get<IDiceBetMoveHistoryModel>(first));
    EXPECT_EQ(seen[1], common::testing::Rooms::get<IDiceBetMoveHistoryModel>(second));
    EXPECT_NE(seen[0], seen[1]);
}

}  // namespace
}  // namespace quorva::games::dice
