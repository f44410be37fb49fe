// The stop sequence and the win presentation on the stepped clock: the reel
// stops 0.4 s apart, the presentation at 2.0 s, the wins shown 2 s each, the
// big win, the early stops and a refused spin.
#include "SlotScreen.h"

namespace quorva::games::slots::testing {
namespace {

using SlotShow = SlotScreen;
using RS = ReelController::ReelState;

// Counts stopped reels without regard to which they are; reels are numbered from 1.
int stopped(const MobileSlotReelView& v) {
    int n = 0;
    for (int r = 1; r <= 5; ++r) {
        n += v.Reel(r)->reelState == RS::Stop ? 1 : 0;
    }
    return n;
}

// Matches the whole name, so a loop has to be asked for with its "loop:" or "stop:" prefix.
int heard(const Sounds& s, const std::string& name) {
    return static_cast<int>(std::count(s.played.begin(), s.played.end(), name));
}

TEST_F(SlotShow, ReelsStopFourTenthsApartAndThePresentationStartsAtTwoSeconds) {
    make(5000000, 2);
    // Lets the landing that follows set-up pass, so that the stops counted below belong to this
    // spin.
    seconds(1.2);
    game->BtnSpinOnClick();
    EXPECT_EQ(stopped(*reelView), 0);
    EXPECT_EQ(heard(*sounds, "loop:slot_spin_start"), 1);
    // The credit is what remains after the stake of 150,000 and the win of 12,000: 4,862,000.
    result(11, {win(1, 12000, {{1, 1}, {2, 1}, {3, 1}})}, {}, {}, 5000000 - 150000 + 12000);
    EXPECT_EQ(stopped(*reelView), 1);  // reel 1 at once
    for (int k = 2; k <= 5; ++k) {
        seconds(0.4);
        EXPECT_EQ(stopped(*reelView), k) << "at " << (k - 1) * 0.4;
    }
    // All five reels stand at 1.6 s, yet the spin loop plays on until the presentation starts.
    EXPECT_EQ(heard(*sounds, "stop:slot_spin_start"), 0);
    // Four waits of 24 frames and this one of 25 make 121 frames, just past 2.0 s.
    seconds(0.42);  // 2.0 s
    EXPECT_EQ(heard(*sounds, "stop:slot_spin_start"), 1);
    EXPECT_EQ(heard(*sounds, "slot_spin_stop"), 5);
    EXPECT_FALSE(game->isSpin);
    seconds(1.1);  // 3.0 s: the line
    EXPECT_TRUE(reelView->winVO->BlackBG->activeSelf());
    EXPECT_EQ(game->TxtLinePayNumber->text(), "Line 1 Pays:");
    EXPECT_EQ(game->TxtWinValue_1->text(), "12,000");
    EXPECT_EQ(game->TxtWinValue_2->text(), "");
    // Passes the 2 s for which a win is shown, after which both the dark background and the amount
    // are gone.
    seconds(2.1);
    EXPECT_FALSE(reelView->winVO->BlackBG->activeSelf());
    EXPECT_EQ(game->TxtWinValue_1->text(), "");
}

TEST_F(SlotShow, AResultWithoutWinsPressesTheNextAutomaticSpinThreeSecondsAfter) {
    make(5000000, 2);
    // Only switches the automatic mode on; the first spin still needs the press below.
    game->BtnAutoSpinOnClick();
    game->BtnSpinOnClick();
    ASSERT_EQ(spins.size(), 1U);
    result(3);
    // 177 frames, just short of three seconds; the six frames that follow cross the mark.
    seconds(2.95);
    EXPECT_EQ(spins.size(), 1U);
    seconds(0.1);
    EXPECT_EQ(spins.size(), 2U);
    EXPECT_EQ(game->TxtAutoSpinAmount->text(), "Auto(99)");
}

TEST_F(SlotShow, BonusAtExactlyThreeAndScatterFromThree) {
    struct Row {
        int bonusMatch;
        int scatterMatch;
        int bonusSounds;
        int scatterSounds;
    };
    // The bonus counts only at exactly 3, so 4 is silent, while the scatter starts at 3.
    for (const Row& row :
         std::vector<Row>{{3, 0, 1, 0}, {4, 0, 0, 0}, {0, 3, 0, 1}, {0, 2, 0, 0}}) {
        Machine m;
        m.make(5000000, 2);
        m.game->BtnSpinOnClick();
        std::vector<wire::LocItem> cells{{1, 0}, {3, 1}, {5, 2}, {2, 2}};
        // Every row keeps the same three cells, and the match count is passed separately. The
        // sounds can therefore depend only on the count, not on the length of the cell list.
        cells.resize(3);
        m.result(3, {}, win(0, 30000, cells, row.scatterMatch),
                 win(0, 10000, cells, row.bonusMatch));
        // Covers the start of the presentation at 2.0 s and the first win shown at 3.0 s.
        m.seconds(3.2);
        EXPECT_EQ(heard(*m.sounds, "slot_bonus"), row.bonusSounds) << row.bonusMatch;
        EXPECT_EQ(heard(*m.sounds, "slot_scatter"), row.scatterSounds) << row.scatterMatch;
        if (row.scatterSounds == 1) {
            EXPECT_EQ(m.game->TxtLinePayNumber->text(), "Scatter Pay:");
        }
    }
}

TEST(SlotShowRows, BigWinAboveThreeHundredTimesTheLineBetDividedByTheMultiplier) {
    struct Row {
        std::int64_t total;
        std::int32_t multiplyBy;
        bool big;
    };
    // At 1,000 a line the limit is 300,000, and a win must be above it. The division is in whole
    // numbers: 900,002 / 3 is 300,000 and stays small, 900,003 / 3 is 300,001 and is big. A
    // multiplier of 0 leaves the total undivided.
    for (const Row& row : std::vector<Row>{
             {300000, 0, false}, {300001, 0, true}, {900002, 3, false}, {900003, 3, true}}) {
        Machine m;
        m.make(5000000, 2);
        wire::BonusItem b;
        b.MultiplyBy = row.multiplyBy;
        m.bonus->Update(b);
        m.game->BtnSpinOnClick();
        m.result(3, {win(1, row.total, {{1, 1}})});
        // Just after the presentation starts at 2.0 s, when the big win panel is either on or will
        // not come.
        m.seconds(2.1);
        EXPECT_EQ(m.game->BigWinPanel->activeSelf(), row.big) << row.total << "/" << row.multiplyBy;
        if (row.big) {
            m.seconds(5.0);
            EXPECT_FALSE(m.game->BigWinPanel->activeSelf());
        }
    }
}

TEST_F(SlotShow, ASecondPressWhileStoppingStopsAllAtOnceAndTellsTheServerOnce) {
    make(5000000, 2);
    game->BtnSpinOnClick();
    result(7, {win(2, 5000, {{1, 0}, {2, 0}, {3, 0}})});
    // Reel 1 stops at once and reel 2 at 0.4 s, so the second press finds three reels still
    // rolling.
    seconds(0.5);
    EXPECT_EQ(stopped(*reelView), 2);
    game->BtnSpinOnClick();
    EXPECT_EQ(stopped(*reelView), 5);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(heard(*sounds, "stop:slot_spin_start"), 1);  // presented at once
    game->BtnSpinOnClick();                                // a new spin now, no second stop
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(spins.size(), 2U);
}

TEST(SlotShowRows, TheServersStopEndsAWatchersSpinAndNotThePlayers) {
    for (bool watcher : {true, false}) {
        Machine m;
        m.make(5000000, 2, watcher);
        m.seconds(1.2);
        m.game->BtnSpinOnClick();  // the player's own reels start at the press
        // The model is set before the view is told, the same order as in result().
        m.state->GameState(1);
        m.game->StateChange(1);  // a watcher's here
        m.state->GameState(2);
        m.game->StateChange(2);
        m.game->UserStopSpin();
        // State 2 has stopped reel 1 in both cases. The server's stop then lands the other four
        // for a watcher, while a player's reels keep to their own timing.
        EXPECT_EQ(stopped(*m.reelView), watcher ? 5 : 1) << watcher;
    }
}

TEST_F(SlotShow, ARefusedSpinLandsTheReelsAndCountsTheBalanceBack) {
    make(1000000, 2);
    seconds(1.2);
    game->BtnSpinOnClick();
    // The balance counts down rather than jumps; after a second the whole stake of 150,000 is off.
    seconds(1);
    EXPECT_EQ(balance(), "850,000");
    // Comes without any result, so the view itself has to land the reels, end the loop and clear
    // both flags.
    game->SpinFail();
    EXPECT_EQ(stopped(*reelView), 5);
    EXPECT_FALSE(game->isRequestSpin);
    EXPECT_FALSE(game->isSpin);
    EXPECT_EQ(heard(*sounds, "stop:slot_spin_start"), 1);
    seconds(1);
    EXPECT_EQ(balance(), "1,000,000");
    game->BtnSpinOnClick();  // the screen takes presses again
    EXPECT_EQ(spins.size(), 2U);
}

}  // namespace
}  // namespace quorva::games::slots::testing
