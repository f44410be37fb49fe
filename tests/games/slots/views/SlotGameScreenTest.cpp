// The game screen: the bet display, the spin press over state, watcher,
// credit and flags, auto-spin, free spins and the screens of a set-up.
#include "SlotScreen.h"
#include "common/format/MoneyHelper.h"

namespace quorva::games::slots::testing {
namespace {

using SlotGame = SlotScreen;

TEST_F(SlotGame, TheBetDisplayCountsThirtyLinesAtTheLevel) {
    make(150000, 2);
    EXPECT_EQ(game->TxtMoneyPerLine->text(),
              common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(5000));
    EXPECT_EQ(game->TxtTotalBet->text(), "150,000");
    EXPECT_EQ(game->BtnMax->gameObject().getComponent<ui::Image>()->sprite(), game->BtnRed_On);
    EXPECT_EQ(game->BtnMaxImage->sprite(), game->Max_On);
    EXPECT_EQ(game->BtnX1Image->sprite(), game->X1_Off);
    game->BtnSpinOnClick();  // a credit equal to the total bet may spin
    EXPECT_EQ(count("click_spin_event"), 1);
    ASSERT_EQ(spins.size(), 1U);
    EXPECT_EQ(spins[0].BetCreditPerLine, 5);
}

TEST_F(SlotGame, ACreditBelowTheTotalBetAsksForABuyIn) {
    make(149999, 2);
    game->BtnSpinOnClick();
    EXPECT_EQ(count("click_buyin_event"), 1);
    EXPECT_EQ(count("click_spin_event"), 0);
}

TEST(SlotGameRows, TheSpinPressDecidesByStateWatcherCreditAndFlags) {
    struct Row {
        const char* what;
        std::int32_t state;
        bool watcher;
        std::int64_t credit;
        bool requestOut;
        bool stopping;
        const char* sent;  // spin, buyin, stop or nothing
    };
    for (const Row& row : std::vector<Row>{
             {"shown, enough credit", 2, false, 1000000, false, false, "spin"},
             {"a watcher", 2, true, 1000000, false, false, "nothing"},
             {"no credit in state 0", 0, false, 0, false, false, "buyin"},
             {"short credit in state 1", 1, false, 1000, false, false, "buyin"},
             {"short credit in a free spin (6)", 6, false, 1000, false, false, "spin"},
             {"request out", 2, false, 1000000, true, false, "nothing"},
             {"reels stopping", 2, false, 1000000, false, true, "stop"},
             {"state 1: not allowed", 1, false, 1000000, false, false, "nothing"},
             {"state 4: not allowed", 4, false, 1000000, false, false, "nothing"},
             {"state 9: free spin result", 9, false, 1000000, false, false, "spin"},
         }) {
        SCOPED_TRACE(row.what);
        auto m = std::make_unique<Machine>();
        m->make(row.credit, row.state, row.watcher);
        m->actions.clear();
        m->game->isRequestSpin = row.requestOut;
        m->game->isSpin = row.stopping;
        m->game->BtnSpinOnClick();
        const std::string sent = m->count("click_spin_event") == 1    ? "spin"
                                 : m->count("click_buyin_event") == 1 ? "buyin"
                                 : m->stops == 1                      ? "stop"
                                                                      : "nothing";
        EXPECT_EQ(sent, row.sent);
    }
}

TEST_F(SlotGame, BetLevelButtonsSetTheLevelAndSpinOnlyInStatesZeroToTwo) {
    make(5000000, 2);
    game->BtnX3->press();
    EXPECT_EQ(slot->PayType(), PayTypes::X3);
    EXPECT_EQ(game->BtnX3Image->sprite(), game->X3_On);
    EXPECT_EQ(game->TxtTotalBet->text(), "90,000");
    ASSERT_EQ(spins.size(), 1U);
    EXPECT_EQ(spins[0].BetCreditPerLine, 3);
    state->GameState(4);
    game->BtnX1OnClick();
    EXPECT_EQ(slot->PayType(), PayTypes::X3);
    EXPECT_EQ(spins.size(), 1U);
}

TEST_F(SlotGame, AutoSpinCountsDownFromAHundredAndSwitchesOff) {
    make(1000000000, 2);
    game->BtnAutoSpinOnClick();
    EXPECT_TRUE(game->isAutoSpin);
    EXPECT_EQ(game->TxtAutoSpinAmount->text(), "Auto(100)");
    EXPECT_TRUE(spins.empty());  // switching on does not spin
    game->AutoSpin();
    EXPECT_EQ(game->TxtAutoSpinAmount->text(), "Auto(99)");
    EXPECT_EQ(spins.size(), 1U);
    for (int i = 0; i < 99; ++i) {
        game->isRequestSpin = false;
        game->isSpin = false;
        game->AutoSpin();
    }
    EXPECT_EQ(game->TxtAutoSpinAmount->text(), "Auto(0)");
    EXPECT_TRUE(game->isAutoSpin);
    game->AutoSpin();
    EXPECT_FALSE(game->isAutoSpin);
    EXPECT_EQ(spins.size(), 100U);
}

TEST_F(SlotGame, FreeSpinsKeepAutoSpinOnAndTheBalanceStill) {
    make(1000000, 6);
    wire::BonusItem free;
    free.FreeSpinLeft = 4;
    bonus->Update(free);
    seconds(1);
    const std::string before = balance();
    game->BtnAutoSpinOnClick();
    game->BtnAutoSpinOnClick();  // cannot switch it off
    EXPECT_TRUE(game->isAutoSpin);
    game->BtnSpinOnClick();
    seconds(1);
    EXPECT_EQ(spins.size(), 1U);
    EXPECT_EQ(balance(), before);
}

TEST(SlotGameRows, TheSetUpPutsUpTheScreensOfItsState) {
    struct Row {
        std::int32_t state;
        bool watcher;
        std::vector<std::string> added;
    };
    for (const Row& row : std::vector<Row>{
             // the screens by state, then the state's own reaction
             {10, false, {"DoubleDownPrefab", "DoubleDownPrefab"}},
             {15, false, {}},
             {6, false, {"BonusPrefab", "BonusPrefab"}},
             {16, false, {"BonusEndPrefab", "BonusEndPrefab"}},
             {0, true, {"SlotStopWatchingPrefab", "SlotSpectatorPrefab"}},
         }) {
        Machine m;
        m.make(1000000, row.state, row.watcher);
        EXPECT_EQ(m.added, row.added) << "state " << row.state;
    }
}

}  // namespace
}  // namespace quorva::games::slots::testing
