// The desktop table's game flow on its template and real models: the status,
// table states, turn steps, the start of a hand and the showdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TexasLayoutsFixture.h"
#include "games/texas/models/TexasHoldemPlayerModel.h"

namespace quorva::games::texas::testing {
namespace {

using V = DefaultTexasHoldemMainView;

// Puts the view on the fixture's models and drives it without room events: a test fills the player
// and table models, calls one of the view's Event or Response methods, lets time pass with run,
// and reads seats, chips, cards and labels back. The view and the test share the same models, so
// whatever a test sets there is what the next call draws. Animated results appear only after run,
// so the length of a wait is often part of what is checked.
struct TableFlowTest : TexasLayoutsTest {
    V& v = makeTable(V::Look::Desktop);

    TableFlowTest() {
        v.managerPlayerModel = players;
        v.tableModel = table;
        v.userModel = user;
        auto& chips = *v.chipView;
        // The chip pictures are added before Init runs, so it finds all four.
        for (const char* name : {"chip_100", "chip_500", "chip_1000", "chip_5000"}) {
            chips.ChipSprites.push_back(picture(name));
        }
        chips.Init();
    }

    // Seats a player with equal server and client numbers, so a test that needs them to differ
    // must go through the renumbering. The cards are derived from the seat, which lets a check
    // tell whose they are: seat 2 holds 12 and 22.
    std::shared_ptr<TexasHoldemPlayerModel> sit(const std::string& key, std::int32_t pos,
                                                bool onGame = true) {
        auto p = std::make_shared<TexasHoldemPlayerModel>();
        p->UserKey(key);
        p->Username("P" + key);
        p->AvatarKey("av-" + key);
        p->PosOnServer(pos);
        p->PosOnClient(pos);
        p->Credit(10'000);
        p->IsOnGame(onGame);
        p->Cards({10 + pos, 20 + pos});
        players->PlayerSitdown(p);
        return p;
    }
    // Takes the client number. After a renumbering at(0) is therefore the own player's seat,
    // whatever its server number.
    DefaultTexasHoldemPlayerView& at(std::int32_t pos) { return *v.seat(pos); }
    // Tells only that the seat shows some role, not which one.
    bool badge(std::int32_t pos) { return on(at(pos).RoleImage); }
    std::int64_t pot(std::size_t k) { return v.chipView->CenterChipPots[k]->Value; }
    std::int32_t board(std::size_t k) { return v.CenterCards[k]->CardValue; }
    bool bigCards(std::int32_t pos) { return on(at(pos).BigCard[0]); }
    // A button without a text gives an empty string, so the comparison fails with a message
    // instead of reading through null. The label of a hidden button is read as well, as the last
    // row of OwnTurnLabels needs.
    std::string label(const engine::Ref<ui::Button>& b) {
        auto* t = b->gameObject().getComponentInChildren<ui::Text>(true);
        return t != nullptr ? t->text() : "";
    }
};

// Seats, own cards and balance always; seat states in 2..5; roles, pots and
// board in 2..5 and 7.
TEST_F(TableFlowTest, StatusDrawsWhatItsStateShows) {
    struct Row {
        std::int32_t state;
        bool seatStates, table;
    };
    // State 7 is the one row where the flags differ: badges, pot and board are drawn while seat 5
    // keeps its name instead of its action.
    for (const Row row : {Row{0, false, false}, Row{1, false, false}, Row{6, false, false},
                          Row{7, false, true}, Row{3, true, true}}) {
        auto& t = *this;
        players->DicPlayers({});
        auto me = t.sit("me", 2);
        auto other = t.sit("b", 5);
        other->StatusPlayer(1);
        other->CurrentBet(600);
        table->TableState(row.state);
        table->DealerIndex(5);
        table->SmallBlindIndex(2);
        table->BigBlindIndex(5);
        table->ChipPots(std::vector<std::int64_t>{2300});
        // A zero stands for a card not yet open, so the fourth place must stay at 0 even in the
        // states that draw the board.
        table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 0, 0});
        // All rows use one view. Without clearing it, the pot and board drawn for state 7 would
        // still be there in the row for state 3, which would then pass without drawing anything.
        v.ClearCardOnTable();
        v.ResetRole();
        v.chipView->ClearAllChip();
        at(5).UpdateStateWhenOnGame(0);
        v.ResponseTexasStatus();
        run(0.5);
        const auto s = std::to_string(row.state);
        EXPECT_EQ(textOf(at(5).TxtName), row.seatStates ? "Fold" : "Pb") << s;
        // The bet in front of a seat does not depend on the state: 600 is expected in every row.
        EXPECT_EQ(v.chipView->PlayerChipPots[5]->Value, 600) << s;
        EXPECT_TRUE(bigCards(2)) << "own cards in state " << s;
        EXPECT_EQ(at(2).BigCard[0]->CardValue, 12) << s;
        EXPECT_TRUE(on(v.BtnStandUp)) << s;
        EXPECT_EQ(badge(5), row.table) << s;
        EXPECT_EQ(pot(0), row.table ? 2300 : 0) << s;
        EXPECT_EQ(board(2), row.table ? 33 : 0) << s;
        EXPECT_EQ(board(3), 0) << s;
    }
}

TEST_F(TableFlowTest, StatusWithTheOwnPlayerOutsideTheHandShowsNoCards) {
    sit("me", 0, false);
    table->TableState(3);
    // The button is hidden first, so finding it on afterwards proves that the status turned it on.
    v.HideBtnStandUp();
    v.ResponseTexasStatus();
    run(0.5);
    EXPECT_FALSE(bigCards(0));
    EXPECT_TRUE(on(v.BtnStandUp));
    EXPECT_EQ(textOf(at(0).TxtName), "Pme") << "drawn as outside the hand";
}

TEST_F(TableFlowTest, GameInfoByState) {
    // The loop goes one step past each end of the named states 0 to 7; -1 and 8 must give an empty
    // line.
    for (std::int32_t s = -1; s <= 8; ++s) {
        table->TableState(s);
        v.EventGameInfo();
        const std::string want = s >= 0 && s <= 7 ? V::GameStateText(s) : "";
        EXPECT_EQ(textOf(v.TxtGameState), want) << s;
    }
    // The loop compares the view with its own table of names, so one name is also checked as a
    // literal.
    EXPECT_EQ(std::string(V::GameStateText(0)), "Waitting for new player");
    table->TableState(1);
    v.EventGameInfo();
    EXPECT_FALSE(on(v.BtnStartGame)) << "nobody seated";
    // State 1 offers the start button only when the own player is seated. With the same player
    // still seated, state 0 takes it away again.
    auto me = sit("me", 0);
    v.EventGameInfo();
    EXPECT_TRUE(on(v.BtnStartGame));
    table->TableState(0);
    v.EventGameInfo();
    EXPECT_FALSE(on(v.BtnStartGame));

    // The flop after an own fold leaves the toggles as they were.
    me->StatusPlayer(1);
    v.HideToggleAuto();
    table->TableState(3);
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 0, 0});
    v.EventGameInfo();
    run(0.3);
    EXPECT_FALSE(on(v.GroupBtnAuto));
    EXPECT_EQ(board(0), 11);
    // State and board stay the same and only the status changes from 1 to 2, so the toggles
    // appearing can come from nothing else.
    me->StatusPlayer(2);
    v.EventGameInfo();
    EXPECT_TRUE(on(v.GroupBtnAuto));
}

// The turn opens the fourth place and the river the fifth.
TEST_F(TableFlowTest, TurnAndRiverOpenTheFourthAndFifthPlaces) {
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 44, 51});
    table->TableState(4);
    v.EventGameInfo();
    run(0.3);
    EXPECT_EQ(board(3), 44);
    // The model already holds 51 for the fifth place; state 4 must open the fourth alone.
    EXPECT_EQ(board(4), 0);
    table->TableState(5);
    v.EventGameInfo();
    run(0.3);
    EXPECT_EQ(board(4), 51);
}

// A short board opens what it holds and logs; the turn of a three-card board
// opens nothing.
TEST_F(TableFlowTest, BoardsOfOtherLengthsOpenWhatTheyHold) {
    table->TableState(4);
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33});
    v.EventGameInfo();
    EXPECT_EQ(board(3), 0);
    table->TableState(6);
    // Six cards for five places: the first five are drawn, so the last place shows 51 and not 52.
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 44, 51, 52});
    v.EventGameInfo();
    run(0.3);
    EXPECT_EQ(board(4), 51);
    auto me = sit("me", 0);
    // One hole card instead of the usual two: the first is drawn and the absent second must not
    // stop the status.
    me->Cards({31});
    table->TableState(3);
    v.ResponseTexasStatus();
    run(0.5);
    EXPECT_EQ(at(0).BigCard[0]->CardValue, 31) << "one hole card drawn";
}

// The labels follow from the amount to call and the credit. With 0 to call they are Check and Bet;
// 2,500 out of 10,000 gives a call and a raise; 10,000 out of 10,000 leaves only All-in, and the
// check button goes.
TEST_F(TableFlowTest, OwnTurnLabels) {
    struct Row {
        std::int64_t min, credit;
        bool check;
        const char* checkLabel;
        const char* raiseLabel;
    };
    auto me = sit("me", 0);
    players->CurrentPlayer("me");
    for (const Row& row :
         {Row{0, 10'000, true, "Check", "Bet"}, Row{2500, 10'000, true, "Call 2.5k", "Raise"},
          Row{10'000, 10'000, false, "Check", "All-in"}}) {
        table->RaiseSliderMin(row.min);
        me->Credit(row.credit);
        // The group is hidden before each row, so every row has to show it anew.
        v.HideGroupBtnAction();
        v.EventStepInfo();
        EXPECT_TRUE(on(v.GroupBtnAction)) << row.min;
        EXPECT_FALSE(on(v.GroupBtnAuto)) << row.min;
        EXPECT_EQ(on(v.BtnCheck), row.check) << row.min;
        EXPECT_EQ(label(v.BtnCheck), row.checkLabel) << row.min;
        EXPECT_EQ(label(v.BtnRaise), row.raiseLabel) << row.min;
    }
    // Showing the buttons must not act by itself; a step acts at once only when an auto action is
    // set, as in the next test.
    EXPECT_TRUE(raised.empty());
}

// Auto state 1 checks when there is nothing to call and folds when there is: 0 gives a check, 500
// a fold. State 2 goes along with any amount, so 500 is answered with the check action, which
// serves as the call.
TEST_F(TableFlowTest, AutoActionsAreTakenOnce) {
    struct Row {
        std::int32_t autoState;
        std::int64_t min;
        const char* action;
    };
    sit("me", 0);
    players->CurrentPlayer("me");
    for (const Row& row : {Row{1, 0, V::ONCLICK_CHECK}, Row{1, 500, V::ONCLICK_FOLD},
                           Row{2, 500, V::ONCLICK_CHECK}}) {
        // EventStepInfo chooses by the state in the model. The toggle is switched on as well, so
        // that its going off can be seen afterwards.
        table->AutoState(row.autoState);
        table->RaiseSliderMin(row.min);
        (row.autoState == 1 ? v.BtnCheckFold : v.BtnCallAny)->setIsOn(true);
        // Cleared after the toggle is set, so that nothing raised by the toggle itself is taken
        // for the automatic action.
        raised.clear();
        v.EventStepInfo();
        EXPECT_EQ(actions().front(), row.action) << row.autoState << " " << row.min;
        EXPECT_FALSE(v.BtnCheckFold->isOn());
        EXPECT_FALSE(v.BtnCallAny->isOn());
        EXPECT_FALSE(on(v.GroupBtnAction));
    }
}

TEST_F(TableFlowTest, StepsOfOthers) {
    auto me = sit("me", 0);
    auto other = sit("b", 4);
    // The group starts out visible, so the two steps that must change nothing have something they
    // could wrongly hide.
    v.ShowGroupBtnAction();
    players->CurrentPlayer("");
    v.EventStepInfo();
    EXPECT_TRUE(on(v.GroupBtnAction)) << "no current player changes nothing";
    players->CurrentPlayer("nobody");
    players->PrevPlayer("ghost");
    v.EventStepInfo();
    EXPECT_TRUE(on(v.GroupBtnAction)) << "unknown keys are skipped";
    other->StatusPlayer(3);
    other->CurrentBet(1500);
    other->Credit(8500);
    players->PrevPlayer("b");
    players->PrevBet(1500);
    players->CurrentPlayer("me");
    table->RaiseSliderMin(1500);
    v.EventStepInfo();
    run(0.5);
    EXPECT_EQ(textOf(at(4).TxtName), "Raise");
    EXPECT_EQ(v.chipView->PlayerChipPots[4]->Value, 1500);
    // The step now goes the other way: the own player has acted and seat 4 is next, so the group
    // must close.
    players->PrevPlayer("me");
    players->PrevBet(0);
    players->CurrentPlayer("b");
    v.EventStepInfo();
    EXPECT_FALSE(on(v.GroupBtnAction)) << "another's turn";
}

// Own player at client seat 3 of 9: renumbered, rolled home, then roles,
// blinds and the deal, then the own cards.
TEST_F(TableFlowTest, StartRenumbersTheSeatsAroundTheOwnPlayer) {
    // A copy taken before the start, as the places to compare with while the seats are moving.
    const auto homes = v.savePos;
    std::vector<std::shared_ptr<TexasHoldemPlayerModel>> seated;
    for (std::int32_t pos = 0; pos < 9; ++pos) {
        seated.push_back(sit(pos == 3 ? "me" : "p" + std::to_string(pos), pos));
    }
    seated[4]->CurrentBet(50);
    seated[5]->CurrentBet(100);
    table->DealerIndex(3);
    table->SmallBlindIndex(4);
    table->BigBlindIndex(5);
    // Marks the three role numbers as server seats, so the start converts them by the offset 3: 3,
    // 4 and 5 become 0, 1 and 2.
    table->RolesOnServer(true);
    v.EventStartGame();
    EXPECT_EQ(players->DifPosServer(), 3);
    EXPECT_EQ(seated[3]->PosOnClient(), 0);
    // Seats below the own one wrap around the table: 2 - 3 + 9 = 8.
    EXPECT_EQ(seated[2]->PosOnClient(), 8);
    EXPECT_EQ(textOf(at(8).TxtName), "Pp2") << "refilled under the new numbers";
    // Straight after the start, seat 0 stands where the own player was sitting, so nobody jumps on
    // screen; it then rolls to its own place within 0.45 s.
    EXPECT_EQ(at(0).gameObject().localPosition(), homes[3]);
    run(0.45);
    EXPECT_EQ(at(0).gameObject().localPosition(), homes[0]);
    EXPECT_FALSE(badge(0));
    run(0.1);
    EXPECT_TRUE(badge(0)) << "dealer";
    EXPECT_EQ(table->SmallBlindIndex(), 1);
    EXPECT_EQ(table->BigBlindIndex(), 2);
    EXPECT_FALSE(bigCards(0));
    // Waits 0.3 s for each of the nine seats and a quarter second more, 2.95 s in all. The own
    // cards must be closed before this wait and open after it.
    run(0.3 * 9 + 0.25);
    EXPECT_EQ(v.chipView->PlayerChipPots[1]->Value, 50);
    EXPECT_EQ(v.chipView->PlayerChipPots[2]->Value, 100);
    EXPECT_TRUE(bigCards(0));
    // The cards moved with their player: 23 is 20 plus the server seat 3.
    EXPECT_EQ(at(0).BigCard[1]->CardValue, 23);
}

// At client seat 0 or not seated: no renumbering; a second start without a
// new start-of-hand event leaves the badges where they stand.
TEST_F(TableFlowTest, StartWithoutRenumbering) {
    for (const bool seated : {true, false}) {
        players->DicPlayers({});
        players->DifPosServer(0);
        v.ClearCardOnTable();
        if (seated) {
            sit("me", 0);
        }
        sit("b", 6);
        const auto home6 = at(6).gameObject().localPosition();
        table->DealerIndex(6);
        table->SmallBlindIndex(6);
        table->BigBlindIndex(0);
        table->RolesOnServer(true);
        v.EventStartGame();
        EXPECT_EQ(players->DifPosServer(), 0);
        EXPECT_EQ(at(6).gameObject().localPosition(), home6);
        run(1.2);
        EXPECT_EQ(bigCards(0), seated);
        // With an offset of 6, another conversion would turn dealer seat 6 into 0. The number
        // staying at 6 shows that the first start used up the server mark, which is not set again
        // here.
        players->DifPosServer(6);
        v.ResetRole();
        v.EventStartGame();
        run(0.6);
        EXPECT_EQ(table->DealerIndex(), 6) << "not converted a second time";
        EXPECT_TRUE(badge(6));
        run(1);
    }
}

TEST_F(TableFlowTest, ShowdownShowsPotByPot) {
    auto me = sit("me", 0);
    auto b = sit("b", 4);
    auto c = sit("c", 6);
    table->TableState(6);
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 44, 51});
    // A status in state 6 draws neither board nor pots, so the board here and the pots below are
    // put on the table by hand.
    v.ShowCenterCard_NoEffect(*table->CenterCards());
    v.ResponseTexasStatus();
    v.chipView->SetUpChipAtCenter({4000, 1000});
    using protocol::texas::PlayerWin;
    using protocol::texas::WinInfo;
    const auto win = [](std::string key, std::vector<std::int32_t> cards, std::int64_t credit,
                        std::int32_t rank) {
        PlayerWin w;
        w.UserKey = std::move(key);
        w.CardWin = protocol::texas::CardWin{std::move(cards)};
        w.Credit = credit;
        w.Status = rank;
        return w;
    };
    protocol::texas::TexasCalculatingInfo info;
    // Each entry pairs the winners with the index of their pot: b and c share pot 0, the own
    // player takes pot 1, and pot 2 has no winner.
    info.WinInfos = std::vector<WinInfo>{
        WinInfo{
            std::vector<PlayerWin>{win("b", {11, 22}, 12'000, 1), win("c", {22, 33}, 13'000, 2)},
            0},
        WinInfo{std::vector<PlayerWin>{win("me", {44, 51}, 11'000, 3)}, 1},
        WinInfo{std::vector<PlayerWin>{}, 2},
    };
    players->CalculatingInfoObject(info);
    v.EventCalculating();
    // Both winners of pot 0 are handled in the same step, so the banner is left with the rank of
    // the last one, c.
    EXPECT_EQ(v.ImgRankCard->sprite()->name, V::RankSpriteName(2)) << "the second winner's rank";
    EXPECT_EQ(b->Credit(), 12'000);
    EXPECT_EQ(textOf(at(6).TxtMoney), "13,000");
    // The pots follow each other about 1.5 s apart. At 1.4 s the first has flown and the second is
    // untouched; at 1.6 s the second is being shown.
    run(1.4);
    EXPECT_EQ(pot(0), 0) << "pot 0 flew to both winners";
    EXPECT_EQ(pot(1), 1000);
    run(0.2);
    EXPECT_EQ(v.ImgRankCard->sprite()->name, V::RankSpriteName(3));
    EXPECT_EQ(me->Credit(), 11'000);
    run(1.5);
    EXPECT_FALSE(on(v.ImgRankCard)) << "a pot without winners hides the banner";
    // By now 4.7 s have passed since the calculation, enough for pot 1 to have flown too.
    run(1.6);
    EXPECT_EQ(pot(1), 0);
}

}  // namespace
}  // namespace quorva::games::texas::testing
