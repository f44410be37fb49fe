// The phone table following the table states, the turn steps and the full
// status.
#include <gtest/gtest.h>

#include "TexasTableFixture.h"

namespace quorva::games::texas::testing {
namespace {

// Drives the phone table the way the game does: a test fills the player and table models first,
// then calls the view's event method by hand, lets the clock run where something animates, and
// reads the widgets back. The order matters, because the view looks at the models when the event
// method is called, so a model changed afterwards shows nothing until the next event. Requests
// leaving the view collect in `raised`, which tests clear before the step they want to observe.
// Several tests loop over rows on one table, so a row first resets whatever the row before could
// have left behind.
struct TableFlowTest : TexasTableTest {};

TEST_F(TableFlowTest, ReadyToStartOffersTheStartButtonOnlyWithABigBlindOfChips) {
    struct Row {
        const char* name;
        std::optional<std::int64_t> credit;  // none: a spectator
        bool start;
    } rows[] = {{"exactly the big blind", 500, true},
                {"one chip less", 499, false},
                {"a spectator", std::nullopt, false}};
    // The limit is inclusive: a credit of 500 equals the big blind and shows the button, while 499
    // shows the note in its place. The spectator row seats nobody as "me", so there is no own
    // credit to compare and the note shows as well.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        players->DicPlayers({});
        // Without this reset the button shown by the first row could still be on in the second,
        // and a view that failed to hide it would be indistinguishable from one that never showed
        // it.
        view.HideBtnStartGame();
        if (row.credit) {
            sit("me", 0, *row.credit, 0, 0, false);
        }
        sit("u-2", 4, 9000, 0, 0, false);
        table->TableState(1);
        view.EventGameInfo();
        EXPECT_EQ(on(view.BtnStartGame), row.start);
        EXPECT_EQ(on(view.TxtNote), !row.start);
        EXPECT_EQ(view.TxtGameState->text(), "Ready to start game");
    }
    // State 0 is checked last, on the table the spectator row left behind, so the button has to
    // stay off and the note on while the text changes.
    table->TableState(0);
    view.EventGameInfo();
    EXPECT_EQ(view.TxtGameState->text(), "Waitting for new player");
    EXPECT_FALSE(on(view.BtnStartGame));
    EXPECT_TRUE(on(view.TxtNote));
}

TEST_F(TableFlowTest, EachStreetPlaysItsVoiceAndTurnsItsBoardCards) {
    sit("me", 0, 9000);
    sit("u-2", 3, 9000);
    // The board is complete from the start, so the number of face-up cards depends on the state
    // alone: with all five values known, state 3 must still turn just 11, 22 and 33.
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33, 44, 55});
    struct Row {
        std::int32_t state;
        const char* label;
        const char* voice;
        int faceUp;
    } rows[] = {{2, "Pre-Flop", "voice_preflop", 0},
                {3, "Flop", "voice_flop", 3},
                {4, "Turn", "voice_turn", 4},
                {5, "River", "voice_river", 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Forgets the voice of the street before, so that `heard` can be satisfied only by a sound
        // this state change played.
        sounds->played.clear();
        table->TableState(row.state);
        view.EventGameInfo();
        run(0.3);
        int faceUp = 0;
        for (const auto& card : view.CenterCards) {
            // An active card can still be face down, which is a `CardValue` of 0. Both conditions
            // are needed: on Pre-Flop the count must be 0 whether the cards are hidden or lying
            // face down.
            faceUp += card->gameObject().activeSelf() && card->CardValue != 0 ? 1 : 0;
        }
        EXPECT_EQ(faceUp, row.faceUp);
        EXPECT_TRUE(heard(row.voice));
        EXPECT_EQ(view.TxtGameState->text(), row.label);
    }
}

TEST_F(TableFlowTest, AStreetWithTooShortABoardLeavesItsCardFaceDown) {
    sit("me", 0, 9000);
    view.ShowAllCenterCard({11, 22, 33, 0, 0}, false);
    // Three values make indexes 3 and 4 lie past the end of the list. State 4 wants index 3 and
    // state 5 wants index 4, so both must be skipped without reading beyond the vector, and the
    // flop already on the table must keep its 33.
    table->CenterCards(std::vector<std::int32_t>{11, 22, 33});
    for (const std::int32_t state : {4, 5}) {
        SCOPED_TRACE(state);
        table->TableState(state);
        view.EventGameInfo();
        run(0.3);
        EXPECT_EQ(view.CenterCards[3]->CardValue, 0);
        EXPECT_EQ(view.CenterCards[4]->CardValue, 0);
        EXPECT_EQ(view.CenterCards[2]->CardValue, 33);
    }
}

TEST_F(TableFlowTest, ANewStreetClearsTheChosenAutoAction) {
    sit("me", 0, 9000);
    sit("u-2", 3, 9000);
    // Starts on the flop so that the later step to state 4 is a real change of street. The choice
    // is made through the button, which puts both the toggle and `AutoState` in the chosen
    // position.
    table->TableState(3);
    view.ShowToggleAuto();
    view.BtnCheckFold->press();
    ASSERT_EQ(table->AutoState(), 1);
    // Pressing the button may have raised events of its own. Clearing them makes `raised.front()`
    // the first thing the new street sends.
    raised.clear();
    table->TableState(4);
    view.EventGameInfo();
    EXPECT_EQ(table->AutoState(), 0);
    EXPECT_FALSE(view.BtnCheckFold->isOn());
    EXPECT_TRUE(on(view.GroupBtnAuto));
    EXPECT_FALSE(on(view.GroupBtnAction));
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front().action, MobileTexasMainView::OnValueChange_CheckFold);
    // The payload must be exactly a `std::int32_t`: `std::any_cast` throws on any other type, even
    // one that would convert. The 0 matches the cleared `AutoState`.
    EXPECT_EQ(std::any_cast<std::int32_t>(raised.front().data), 0);
}

TEST_F(TableFlowTest, TheOwnTurnNamesCheckCallOrAllIn) {
    struct Row {
        std::int64_t toCall;
        std::int64_t credit;
        bool checkShown;
        const char* check;
        const char* raise;
    } rows[] = {{0, 10000, true, "Check", "Bet"},
                {2500, 10000, true, "Call 2.5k", "Raise"},
                {10000, 10000, false, nullptr, "All-in"}};
    // The labels follow from the call set against the stack. Nothing to call gives Check and Bet;
    // 2500 out of 10000 gives "Call 2.5k" and Raise; a call of 10000 takes the whole stack, so the
    // check button goes away and the other one reads All-in.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.toCall);
        players->DicPlayers({});
        ownTurn(row.credit, row.toCall)->RemainTime(15);
        sit("u-2", 3, 9000);
        // The turn has to be in the player model before `EventStepInfo`, which picks the button
        // group from it.
        players->CurrentPlayer("me");
        view.EventStepInfo();
        EXPECT_TRUE(on(view.GroupBtnAction));
        EXPECT_FALSE(on(view.GroupBtnAuto));
        EXPECT_EQ(on(view.BtnCheck), row.checkShown);
        // The all-in row has no label to expect because its button is hidden, and a null pointer
        // must not reach the string comparison.
        if (row.check != nullptr) {
            EXPECT_EQ(label(view.BtnCheck), row.check);
        }
        EXPECT_EQ(label(view.BtnRaise), row.raise);
        EXPECT_TRUE(seatAt(0).IsCounting());
    }
}

TEST_F(TableFlowTest, TheChosenAutoActionRunsAtTheOwnTurn) {
    struct Row {
        const char* name;
        std::int32_t chosen;
        std::int64_t toCall;
        std::int64_t credit;
        const char* action;
        protocol::texas::TexasBetRequest sent;
    } rows[] = {
        {"check or fold, something to call",
         1,
         2000,
         9000,
         MobileTexasMainView::ONCLICK_FOLD,
         {0, 0}},
        {"check or fold, nothing to call", 1, 0, 9000, MobileTexasMainView::ONCLICK_CHECK, {1, 0}},
        {"check or fold, short stack, nothing to call",
         1,
         0,
         300,
         MobileTexasMainView::ONCLICK_CHECK,
         {1, 0}},
        {"call any", 2, 2000, 9000, MobileTexasMainView::ONCLICK_CHECK, {1, 2000}},
    };
    // The same choice ends differently depending on the call: choice 1 folds with {0, 0} against
    // 2000, but checks with {1, 0} when nothing is owed, even with a stack of 300. Choice 2 goes
    // out under the check action too, this time carrying the amount, {1, 2000}.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        players->DicPlayers({});
        // Rows two and three expect the same action and request, so a leftover event from one
        // could hide that the other sent nothing.
        raised.clear();
        ownTurn(row.credit, row.toCall);
        sit("u-2", 3, 9000);
        sit("u-3", 5, 9000);
        // Chosen while waiting for the turn.
        view.ShowToggleAuto();
        (row.chosen == 1 ? view.BtnCheckFold : view.BtnCallAny)->press();
        ASSERT_EQ(table->AutoState(), row.chosen);
        players->CurrentPlayer("me");
        view.EventStepInfo();
        const auto sent = lastBet(row.action);
        EXPECT_EQ(sent.BetType, row.sent.BetType);
        EXPECT_EQ(sent.amount, row.sent.amount);
        EXPECT_TRUE(on(view.GroupBtnAuto) || on(view.CoverBtnAction));
        // The choice is used up by the turn it ran in. If a toggle or the state stayed set, the
        // same action could run again on the next turn without the player asking for it.
        EXPECT_FALSE(view.BtnCheckFold->isOn());
        EXPECT_FALSE(view.BtnCallAny->isOn());
        EXPECT_EQ(table->AutoState(), 0);
    }
}

TEST_F(TableFlowTest, TheRealStepStopsAMispredictedProvisionalTimer) {
    ownTurn(9000, 0);
    sit("u-2", 2, 9000);
    sit("u-5", 5, 9000);
    // Raising ends the own turn on the screen at once: the next seat, 2, starts a provisional
    // countdown before any step has arrived from the server.
    view.RaiseOnClick();
    ASSERT_TRUE(seatAt(2).triggerFakeCountDown);
    ASSERT_TRUE(seatAt(2).IsCounting());
    run(2);
    // The server hands the turn to seat 5, not to the predicted seat 2.
    players->PrevPlayer("");
    players->CurrentPlayer("u-5");
    players->GetPlayer("u-5")->RemainTime(20);
    view.EventStepInfo();
    EXPECT_FALSE(seatAt(2).IsCounting());
    EXPECT_FALSE(seatAt(2).triggerFakeCountDown);
    EXPECT_TRUE(seatAt(5).IsCounting());

    // A right guess carries the provisional fill into the real timer.
    view.EndTimeTurn(5);
    // Here the guess and the real step name the same seat. The provisional timer gets four
    // seconds, so its fill has moved by the time the step arrives; a real timer starting afresh
    // would make the ring jump away from `carried`.
    seatAt(5).RunFakeTimeTurn();
    run(4);
    const float carried = seatAt(5).TimeCountdown->fillAmount();
    view.EventStepInfo();
    EXPECT_TRUE(seatAt(5).IsCounting());
    EXPECT_NEAR(seatAt(5).TimeCountdown->fillAmount(), carried, 0.02);
}

TEST_F(TableFlowTest, AFullStatusRebasesOnTheOwnSeatBeforeDrawingIt) {
    // Seats turn so that the own one becomes 0, wrapping round nine: client = (server - 3 + 9) %
    // 9. Seat 5 becomes 2, seat 1 becomes 7 and seat 8 becomes 5. Dealer and blind indexes shift
    // by the same 3, from 3, 5 and 8 to 0, 2 and 5.
    auto own = sit("me", 3, 20000, 1000, 0, true);
    own->Cards({10, 131});
    sit("u-2", 5, 15000, 500, 4, true);
    sit("u-7", 1, 8000, 0, 0, false);
    auto eve = sit("u-8", 8, 4000, 1000, 5, true);
    eve->Username("<color=red>Eve</color>");
    table->TableState(2);
    table->DealerIndex(3);
    table->SmallBlindIndex(5);
    table->BigBlindIndex(8);
    table->RaiseSliderMin(0);
    table->RaiseSliderMax(20000);
    players->CurrentPlayer("u-2");
    players->RemainTime(12);
    view.ResponseTexasStatus();
    run(1);
    EXPECT_EQ(players->DifPosServer(), 3);
    EXPECT_EQ(own->PosOnClient(), 0);
    EXPECT_EQ(players->GetPlayer("u-2")->PosOnClient(), 2);
    EXPECT_EQ(players->GetPlayer("u-7")->PosOnClient(), 7);
    EXPECT_EQ(eve->PosOnClient(), 5);
    EXPECT_EQ(table->DealerIndex(), 0);
    EXPECT_EQ(table->SmallBlindIndex(), 2);
    EXPECT_EQ(table->BigBlindIndex(), 5);
    EXPECT_EQ(seatAt(0).TxtName->text(), "Me");
    EXPECT_EQ(seatAt(0).BigCard[0]->CardValue, 10);
    EXPECT_EQ(seatAt(0).BigCard[1]->CardValue, 131);
    EXPECT_EQ(seatAt(5).TxtName->text(), "<color=red>Eve</color>");
    // The markup in the name must come out as typed characters, so the label keeps the string
    // unchanged and has rich text switched off.
    EXPECT_FALSE(seatAt(5).TxtName->richText());
    EXPECT_TRUE(seatAt(2).IsCounting());
    EXPECT_TRUE(on(seatAt(0).RoleImage));
    EXPECT_TRUE(on(view.GroupBtnAuto));
    EXPECT_FALSE(on(view.CoverBottom));
    EXPECT_EQ(view.Balance->score, 20000);
}

TEST_F(TableFlowTest, ASeatedOwnPlayerOutsideTheHandIsNotRebased) {
    // The last argument puts the own player outside the hand, and that alone stops the turn of the
    // table: the offset stays 0, "me" is drawn at server seat 3, and the seat is blurred.
    auto own = sit("me", 3, 20000, 0, 0, false);
    sit("u-2", 5, 15000, 500, 4, true);
    table->TableState(2);
    view.ResponseTexasStatus();
    EXPECT_EQ(players->DifPosServer(), 0);
    EXPECT_EQ(own->PosOnClient(), 3);
    EXPECT_EQ(seatAt(3).TxtName->text(), "Me");
    EXPECT_TRUE(seatAt(3).BlurObj->activeSelf());
}

TEST_F(TableFlowTest, UnknownPlayersAndSpectatorsLeaveTheTableResponsive) {
    sit("u-2", 2, 9000);
    table->TableState(3);
    // A spectator's status: the seats are drawn, the own controls stay covered.
    view.ResponseTexasStatus();
    EXPECT_EQ(seatAt(2).TxtName->text(), "Pu-2");
    EXPECT_TRUE(on(view.CoverBottom));
    // Steps and seat events naming nobody the seat manager holds.
    players->PrevPlayer("ghost");
    players->CurrentPlayer("nobody");
    // Neither key resolves to a player, so the lookups behind these calls come back empty. They
    // must pass without a crash and without sending any action.
    view.EventStepInfo();
    view.PlayerSitDown("ghost");
    view.PlayerStandUp("ghost");
    view.OnClickSmallCard(6);
    view.FakeActionError();
    EXPECT_EQ(actions(), std::vector<std::string>{});
    // Still responsive: a seat tap goes out.
    seatAt(4).BtnAvatar->press();
    EXPECT_EQ(actions(), std::vector<std::string>{MobileTexasMainView::ONCLICK_PLAYER});
    EXPECT_EQ(std::any_cast<std::int32_t>(raised.back().data), 4);
}

}  // namespace
}  // namespace quorva::games::texas::testing
