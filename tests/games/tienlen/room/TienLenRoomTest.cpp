/*
 * Tests the Tien Len room from its command bindings to the way a status reply fills the table.
 * Most tests answer operation 101 with a snapshot built by statusJson and statusReply, then read
 * the game, card and jackpot models and the names noted in order. The snapshot is applied as a
 * whole or not at all, and the table is then replayed through a fixed run of names that ends with
 * init_game. Log lines are read through Logged, which has to exist before the dispatch it watches.
 */
#include <gtest/gtest.h>

#include "games/tienlen/models/ICardModel.h"
#include "games/tienlen/models/ITienLenProgressiveModel.h"
#include "games/tienlen/models/TienLenPlayerModel.h"
#include "tests/games/tienlen/room/TienLenRoomFixture.h"

namespace quorva::games::tienlen {
namespace {

using namespace testing;
using common::testing::Logged;

TEST(TienLenRoom, BindsEveryCodeAndNameAndReplacesTheRoomStateCommands) {
    TienLenRoom t;
    auto& binder = t.room.Context()->commandBinder();
    // These are the operation codes the room sends and the event codes it receives, mixed in one
    // list. Each is checked on its own, so a failure prints the code that lost its binding.
    for (const std::int32_t code : {71,  105, 107, 100, 104, 101, 109, 127, 122, 123, 130,
                                    121, 126, 128, 131, 124, 125, 132, 133, 134, 136, 137}) {
        EXPECT_TRUE(binder.isBound(code)) << code;
    }
    for (const char* name : {"tienlen_can_not_move_error", "init_game"}) {
        EXPECT_TRUE(binder.isBound(name)) << name;
    }
    Logged log;
    t.room.Dispatcher().dispatch("room_state_joined");
    t.room.Dispatcher().dispatch("room_state_leave");
    EXPECT_TRUE(log.has(log::Level::Info, "TienLenRoomJoinedStateCommand"));
    EXPECT_TRUE(log.has(log::Level::Info, "TienLenRoomLeaveStateCommand:: "));
    // The joined command asks for the active layout; the leave tells the server.
    EXPECT_EQ(t.order.front(), "prefab_remove=WaitingPrefab");
    // Only the first entry has a fixed place. The layout change may come anywhere in the list, so
    // it is searched for.
    EXPECT_NE(std::find(t.order.begin(), t.order.end(), "change_view"), t.order.end());
    EXPECT_EQ(t.server->count(65), 1);
}

TEST(TienLenRoom, TheBuyInDialogKnowsTheGameByTheRoomsComponent) {
    TienLenRoom t;
    t.room.Dispatcher().dispatch(common::RoomEvent::SHOW_BUYIN, std::int64_t{0});
    EXPECT_EQ(t.get<common::IRoomBuyInModel>(t.room)->GameType(), 5);
}

TEST(TienLenRoom, TheStartSequenceRunsOnce) {
    TienLenRoom t;
    Logged log;
    t.room.Dispatcher().dispatch("module_state_load_asset_success");
    t.room.Dispatcher().dispatch("module_state_load_asset_success");
    int starts = 0;
    // Whole lines are compared, so a longer line that merely contains the command's name is not
    // counted as a start.
    for (const auto& [level, line] : log.lines) {
        starts += line == "TienLenStartCommand" ? 1 : 0;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(t.server->count(70), 1);
}

TEST(TienLenRoom, TheStatusReplyFillsTheSeatsFromTheSnapshotAndTheUserList) {
    TienLenRoom t;
    auto users = t.get<common::IRoomUserListModel>(t.room);
    auto p1 = common::testing::user("p1", "player1");
    p1.AvatarItem = protocol::AvatarItem{std::string("a/1.png"), std::nullopt};
    p1.GenderTypeItem = protocol::GenderTypeItem{std::string("female"), std::nullopt};
    // Only p1 is in the user list. Seat 3 therefore gets an avatar and a gender from it below,
    // while seat 0, held by a player who is not listed, has no avatar key.
    users->ADD(p1);
    // Seat 0 already known to the table: it keeps its buy-in and flip cards.
    auto game = t.model<ITienLenGameModel>();
    protocol::tienlen::BuyinInfo buyIn;
    buyIn.Credit = 800;
    game->GetPlayer(0)->BuyInInfo(buyIn);
    game->GetPlayer(0)->FlipCards(CardsFromIds(std::vector<std::int32_t>{40}, "test"));

    // The snapshot seats me at 0 and p1 at 3, and holds seat 1 under a name. Seat 2 has neither a
    // player nor a held name.
    t.answer(101,
             statusReply(statusJson(
                 0, "[" + seatJson("me", "Me") + ", null, null, " + seatJson("p1", "player1") + "]",
                 R"(["", "Held <b>", "", ""])", R"("OwnCards": [31, 30, 999])")));
    EXPECT_EQ(game->GetPlayer(0)->BuyInInfo()->Credit, 800);
    EXPECT_EQ(game->GetPlayer(0)->FlipCards().size(), 1u);
    // A held name on an empty seat produces a player whose name and key are both that name, with
    // its markup characters kept as they came. Seat 2, with nothing held, stays null.
    ASSERT_NE(t.seat(1), nullptr);
    EXPECT_EQ(t.seat(1)->UserName, "Held <b>");
    EXPECT_EQ(t.seat(1)->UserKey, "Held <b>");
    EXPECT_EQ(t.seat(2), nullptr);
    EXPECT_EQ(t.seat(3)->AvatarKey, "a/1.png");
    EXPECT_EQ(t.seat(3)->GenderKey, "female");
    EXPECT_FALSE(t.seat(0)->AvatarKey);
    // These values, the latest cards and the forced card 30 are the constants statusJson writes
    // into every snapshot. The prize of 500 further down is statusReply's default.
    EXPECT_EQ(game->HoldInfo(), "h");
    EXPECT_EQ(game->HoldAmount(), 7);
    EXPECT_EQ(game->UnSitHolderCredit(), 9);
    EXPECT_EQ(game->GetLastestCards(), (std::vector<std::int32_t>{30, 31}));
    ASSERT_NE(game->Status(), nullptr);
    auto cards = t.model<ICardModel>();
    EXPECT_EQ(cards->ForceCardId(), 30);
    ASSERT_EQ(cards->PrivateCards().size(), 2u);  // 999 is no card
    // The cards keep the order of the snapshot, 31 before 30, and are not sorted.
    EXPECT_EQ(cards->PrivateCards()[0].get().id, 31);
    EXPECT_EQ(t.model<ITienLenProgressiveModel>()->Item().Prize, 500);
    EXPECT_TRUE(game->InitComplete());
    // The seats are announced before anything else, one entry for each of the four, the empty seat
    // 2 included.
    const std::vector<std::string> seats(t.order.begin(), t.order.begin() + 4);
    EXPECT_EQ(seats,
              (std::vector<std::string>{"tienlen_update_player=0", "tienlen_update_player=1",
                                        "tienlen_update_player=2", "tienlen_update_player=3"}));
}

TEST(TienLenRoom, TheReplayOfTheTableFollowsItsState) {
    const std::vector<std::string> head = {"rotate", "tienlen_update_players"};
    struct Row {
        int state;
        std::vector<std::string> cards;
    };
    // The cards column is the part of the replay that depends on the state. State 0 shows no
    // cards, state 2 rebuilds the played, selected and own cards and the buttons, and state 6 only
    // brings back the own cards and the forced card.
    const Row rows[] = {
        {0, {}},
        {2,
         {"create_current_playing_cards", "put_selected_cards", "create_own_cards",
          "tienlen_force_card", "update_button_state=2"}},
        {6, {"create_own_cards", "tienlen_force_card"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        TienLenRoom t;
        t.answer(101, statusReply(statusJson(row.state, "[null, null, null, null]")));
        // The seat updates come before this point and are skipped. For state 6 the rest must read:
        // rotate, players, state 6, autosit, own cards, forced card, two added prefabs, init_game.
        const auto start = std::find(t.order.begin(), t.order.end(), "rotate");
        ASSERT_NE(start, t.order.end());
        std::vector<std::string> expected = head;
        expected.push_back("tienlen_game_state_changed=" + std::to_string(row.state));
        expected.push_back("autosit_if_need");
        expected.insert(expected.end(), row.cards.begin(), row.cards.end());
        expected.push_back("prefab_add");
        expected.push_back("prefab_add");
        expected.push_back("init_game");
        EXPECT_EQ(std::vector<std::string>(start, t.order.end()), expected);
    }
}

TEST(TienLenRoom, AStatusReplyThatCannotBeAppliedChangesNothing) {
    const std::string four = "[null, null, null, null]";
    struct Row {
        const char* what;
        Texts table;
        std::int16_t rc;
        const char* debug;
        std::vector<std::string> told;
    };
    // A reply may fail by its return code, its JSON, its shape or its list lengths. The last row
    // has a good snapshot and a broken jackpot, so both must be read before either is applied.
    // Only the refusal with a text tells the player something, escaped for the quick message.
    const Row rows[] = {
        {"no snapshot", Texts{}, 0, "", {}},
        {"refused without snapshot",
         Texts{},
         3,
         "Table <closed>",
         {"T1:quick_message=Table &lt;closed&gt;"}},
        {"not JSON", statusReply("{TableState"), 0, "", {}},
        {"wrong shape", statusReply("[1, 2]"), 0, "", {}},
        {"three seats", statusReply(statusJson(2, "[null, null, null]")), 0, "", {}},
        {"three held names", statusReply(statusJson(2, four, R"(["", "", ""])")), 0, "", {}},
        {"no held names", statusReply(R"({"TableState": 2, "Players": )" + four + "}"), 0, "", {}},
        {"broken jackpot", statusReply(statusJson(2, four), "{"), 0, "", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TienLenRoom t;
        Logged log;
        t.answer(101, row.table, row.rc, row.debug);
        auto game = t.model<ITienLenGameModel>();
        // The readable snapshots carry state 2, so one that was applied in part would show here as
        // a game state other than 0.
        EXPECT_FALSE(game->InitComplete());
        EXPECT_EQ(game->Status(), nullptr);
        EXPECT_EQ(game->GameState(), 0);
        EXPECT_TRUE(t.order.empty());
        EXPECT_EQ(t.heard, row.told);
        EXPECT_TRUE(log.has(log::Level::Error, "TienLenStatusHandler"));
        EXPECT_EQ(t.server->sent.size(), 0u);
    }
}

// Too many seats are treated more gently than too few: the four known ones are applied and the
// rest dropped, where three seats would have the whole reply refused.
TEST(TienLenRoom, SeatsBeyondFourAreIgnoredAndLogged) {
    TienLenRoom t;
    Logged log;
    t.answer(101, statusReply(statusJson(0, "[null, null, null, null, " + seatJson("x", "X") + "]",
                                         R"(["", "", "", "", "Y"])")));
    EXPECT_TRUE(t.model<ITienLenGameModel>()->InitComplete());
    // All four real seats are empty, so a count of 0 shows that neither the fifth player nor the
    // fifth held name was taken in.
    EXPECT_EQ(t.model<ITienLenGameModel>()->GetPlayersCount(), 0);
    EXPECT_TRUE(log.has(log::Level::Warning, "beyond four"));
}

}  // namespace
}  // namespace quorva::games::tienlen
