// The own bets of the phone table: the requests as they reach the outlet, the
// predicted badge and provisional timer, the roll-back and the raise slider.
#include <gtest/gtest.h>

#include <limits>

#include "TexasTableFixture.h"
#include "common/format/MoneyHelper.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::texas::testing {
namespace {

using Bet = protocol::texas::TexasBetRequest;
using V = MobileTexasMainView;

// The own player sits at position 0 in these tests and the others at the higher positions.
struct TableBetsTest : TexasTableTest {
    // Lists the other seats whose timer is running, in ascending order. Seat 0 is left out,
    // because the provisional timer is meant for somebody else.
    std::vector<std::int32_t> counting() {
        std::vector<std::int32_t> out;
        for (std::int32_t pos = 1; pos < V::kSeats; ++pos) {
            if (seatAt(pos).IsCounting()) {
                out.push_back(pos);
            }
        }
        return out;
    }
};

// A press first adjusts the bet to the chips and the blind and then sends it. In these rows type 0
// goes with a fold, type 2 with a bet of the whole credit and type 1 with the rest.
TEST_F(TableBetsTest, RequestsReachTheOutletAsThePredictionLeftThem) {
    struct Row {
        const char* name;
        std::int64_t credit;
        std::int64_t toCall;
        std::int64_t slider;
        // A pointer to the button's handler, so that one loop can press a different button for
        // each row.
        void (V::*press)();
        const char* action;
        Bet sent;
    } rows[] = {
        {"check with 3,000 to call and 2,000 chips",
         2000,
         3000,
         0,
         &V::CheckOnClick,
         V::ONCLICK_CHECK,
         {2, 2000}},
        {"a call leaving less than a big blind",
         2400,
         2000,
         0,
         &V::CheckOnClick,
         V::ONCLICK_CHECK,
         {2, 2400}},
        {"a raise of 1,000 lifted to the call and a big blind",
         10000,
         2000,
         1000,
         &V::RaiseOnClick,
         V::ONCLICK_RAISE,
         {1, 2500}},
        {"the same raise with 2,500 chips",
         2500,
         2000,
         1000,
         &V::RaiseOnClick,
         V::ONCLICK_RAISE,
         {2, 2500}},
        {"a check with nothing to call and less than a big blind",
         300,
         0,
         0,
         &V::CheckOnClick,
         V::ONCLICK_CHECK,
         {1, 0}},
        {"a fold", 9000, 2000, 0, &V::FoldOnClick, V::ONCLICK_FOLD, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the players of the previous row, and the cleared record makes lastBet read the
        // request of this row. The big blind behind the numbers is 500: a call of 2,000 out of
        // 2,400 would leave 400, so all 2,400 go in, and a raise of 1,000 is lifted to 2,000 +
        // 500.
        players->DicPlayers({});
        raised.clear();
        ownTurn(row.credit, row.toCall);
        sit("u-2", 3, 9000);
        sit("u-3", 6, 9000);
        table->RaiseSliderCurrentValue(row.slider);
        (view.*row.press)();
        const Bet sent = lastBet(row.action);
        EXPECT_EQ(sent.BetType, row.sent.BetType);
        EXPECT_EQ(sent.amount, row.sent.amount);
        // The texts change at the press, before any reply. For the lifted raise the seat shows
        // 10,000 - 2,500 = 7,500 and the table text 2,500.
        EXPECT_EQ(seatAt(0).TxtMoney->text(),
                  common::MoneyHelper::ConvertMoneyWithComma(row.credit - row.sent.amount));
        EXPECT_EQ(view.TxtMoneyOnTable->text(),
                  common::MoneyHelper::ConvertMoney_3(row.sent.amount));
    }
}

// A check with something to pay is named "Call". A raise counts as "Bet" only if there is nothing
// to call and the own player has put nothing in: a blind of 500 already makes it "Raise".
TEST_F(TableBetsTest, ThePredictedBadgeNamesTheAction) {
    struct Row {
        const char* name;
        std::int64_t toCall;
        std::int64_t ownBet;
        std::int64_t slider;
        void (V::*press)();
        const char* badge;
    } rows[] = {
        {"nothing put in", 0, 0, 0, &V::CheckOnClick, "Check"},
        {"the call", 2000, 0, 0, &V::CheckOnClick, "Call"},
        {"a bet with no own bet", 0, 0, 1500, &V::RaiseOnClick, "Bet"},
        {"a bet with a blind in front", 0, 500, 1500, &V::RaiseOnClick, "Raise"},
        {"more than the call", 2000, 0, 4000, &V::RaiseOnClick, "Raise"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        players->DicPlayers({});
        ownTurn(20000, row.toCall, row.ownBet);
        sit("u-2", 3, 9000);
        table->RaiseSliderCurrentValue(row.slider);
        (view.*row.press)();
        EXPECT_TRUE(on(seatAt(0).ImgPlayerAction));
        EXPECT_EQ(seatAt(0).TxtPlayerAction->text(), row.badge);
        // Acting ends the own countdown at once, without waiting for a reply.
        EXPECT_FALSE(seatAt(0).IsCounting());
    }
}

// After the own action the view guesses who is next and starts that seat's timer. It starts none
// when the betting is over or only one player is left.
TEST_F(TableBetsTest, TheProvisionalTimerGoesToTheSeatExpectedNext) {
    // acted matters apart from bet: a big blind (status 5) that has matched but not acted still
    // gets its turn, while a caller (status 18) with the same bet does not.
    struct Other {
        std::int32_t pos;
        std::int64_t bet;
        std::int32_t status;
        bool acted;
    };
    struct Row {
        const char* name;
        // With everybody else done, calling 1,000 ends the round and no timer starts. Raising
        // instead reopens it, and the turn goes to seat 2, the first one after the own.
        std::int64_t toCall;
        std::vector<Other> others;
        void (V::*press)();
        std::int64_t slider;
        std::vector<std::int32_t> counting;
    } rows[] = {
        {"a fold with two left in play", 1000, {{4, 1000, 3, true}}, &V::FoldOnClick, 0, {}},
        {"a fold: seat 2 has not bet",
         1000,
         {{2, 0, 0, false}, {5, 1000, 3, true}},
         &V::FoldOnClick,
         0,
         {2}},
        {"a fold: seat 2 matched and is not the big blind",
         1000,
         {{2, 1000, 18, false}, {5, 1000, 3, false}},
         &V::FoldOnClick,
         0,
         {}},
        {"the big blind still gets a turn",
         0,
         {{2, 1000, 5, false}, {5, 1000, 18, true}},
         &V::CheckOnClick,
         0,
         {2}},
        {"only the own player had not acted and calls",
         1000,
         {{2, 1000, 18, true}, {5, 1000, 3, true}},
         &V::CheckOnClick,
         0,
         {}},
        {"only the own player had not acted and raises",
         1000,
         {{2, 1000, 18, true}, {5, 1000, 3, true}},
         &V::RaiseOnClick,
         3000,
         {2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        players->DicPlayers({});
        for (std::int32_t pos = 0; pos < V::kSeats; ++pos) {
            // Timers live in the seat views and not in the player model, so those of the previous
            // row are stopped here before the next guess is made.
            view.EndTimeTurn(pos);
        }
        ownTurn(20000, row.toCall);
        for (const Other& o : row.others) {
            sit("u-" + std::to_string(o.pos), o.pos, 9000, o.bet, o.status)->IsBet(o.acted);
        }
        table->RaiseSliderCurrentValue(row.slider);
        (view.*row.press)();
        EXPECT_EQ(counting(), row.counting);
        for (const std::int32_t pos : row.counting) {
            // The seat expected next must not go on showing the badge of its earlier action.
            EXPECT_FALSE(on(seatAt(pos).ImgPlayerAction));
        }
    }
}

// FakeActionError undoes a prediction the server refused. It takes the values from the model,
// which the prediction must therefore leave unchanged.
TEST_F(TableBetsTest, ARefusedBetPutsTheChipsTimersAndBadgeBack) {
    auto own = ownTurn(20000, 2000, 500);
    own->StatusPlayer(4);
    // Seat 2 has 2,500 in, which is the own 500 plus the 2,000 to call.
    sit("u-2", 2, 9000, 2500, 3, true);
    sit("u-5", 5, 9000);
    players->CurrentPlayer("me");
    players->RemainTime(11);
    // Puts the own 500 in front of the seat, so there is a stack that the raise changes and the
    // roll-back must restore.
    view.ChipView->SetUpChipAtPos(0, 500, false);
    table->RaiseSliderCurrentValue(6000);
    view.RaiseOnClick();
    // Asserted, since the checks after the roll-back prove nothing unless the prediction really
    // moved the timer and set the badge.
    ASSERT_TRUE(seatAt(2).IsCounting());
    ASSERT_EQ(seatAt(0).TxtPlayerAction->text(), "Raise");
    run(1);
    view.FakeActionError();
    EXPECT_EQ(view.myCurrentBot, 500);
    EXPECT_EQ(view.ChipView->PlayerChipPots[0]->TxtValue->text(), "500");
    EXPECT_FALSE(seatAt(2).IsCounting());
    EXPECT_TRUE(seatAt(0).IsCounting());
    // The own timer starts again at (11 - 1) / (20 - 1), about 0.53. The second that ran in
    // between is not taken off, as 9/19 would lie outside the tolerance.
    EXPECT_NEAR(seatAt(0).TimeCountdown->fillAmount(), 10.0F / 19.0F, 0.02);
    // Status 4 (small blind) shows no badge of its own: the raise badge is gone.
    EXPECT_FALSE(on(seatAt(0).ImgPlayerAction));
    // The money texts show the model's money again, and the turn being still
    // the own, its buttons are back in place of the auto toggles.
    EXPECT_EQ(seatAt(0).TxtMoney->text(), common::MoneyHelper::ConvertMoneyWithComma(20000));
    EXPECT_EQ(view.TxtMoneyOnTable->text(), common::MoneyHelper::ConvertMoney_3(0));
    EXPECT_TRUE(on(view.GroupBtnAction));
    EXPECT_FALSE(on(view.GroupBtnAuto));
    EXPECT_EQ(label(view.BtnCheck), "Call " + common::MoneyHelper::ConvertMoney_3(2000));
    // Refused once the turn has moved on, the buttons stay as the prediction left them.
    table->RaiseSliderCurrentValue(6000);
    view.RaiseOnClick();
    // The turn passes to another player between the press and the refusal, so giving the buttons
    // back would let the own player act out of turn.
    players->CurrentPlayer("u-2");
    view.FakeActionError();
    EXPECT_FALSE(on(view.GroupBtnAction));
    EXPECT_TRUE(on(view.GroupBtnAuto));
}

// The minimum and maximum buttons need room between the new bounds. The pot shares are tested from
// the smallest up against the bounds the slider had before, and the first share equal to them
// turns itself and the larger ones off.
TEST_F(TableBetsTest, TheSliderBoundsEnableTheQuickBets) {
    ownTurn(20000, 0);
    sit("u-2", 2, 9000);
    const auto interactable = [this] {
        return std::vector<bool>{view.BtnMin->interactable(), view.Btn12->interactable(),
                                 view.Btn34->interactable(), view.BtnPot->interactable(),
                                 view.BtnMax->interactable()};
    };
    struct Row {
        const char* name;
        std::vector<std::int64_t> pots;
        // For a pot of 4,000 the shares are 2,000, 3,000 and 4,000. Old bounds of 3,000 leave the
        // half on and turn the other two off. An empty pot has a half of 0, which equals old
        // bounds of 0, so all three are off.
        std::pair<std::int64_t, std::int64_t> before;
        std::pair<std::int64_t, std::int64_t> bounds;
        std::vector<bool> enabled;  // min, 1/2, 3/4, pot, max
    } rows[] = {
        {"no room between the bounds",
         {4000},
         {0, 0},
         {5000, 5000},
         {false, false, false, false, false}},
        {"an empty pot", {}, {0, 0}, {1000, 9000}, {true, false, false, false, true}},
        {"a pot the old bounds allow",
         {4000},
         {0, 0},
         {1000, 9000},
         {true, true, true, true, true}},
        {"half the pot is the old bounds: the rest stays off",
         {4000},
         {2000, 2000},
         {1000, 9000},
         {true, false, false, false, true}},
        {"three quarters are the old bounds",
         {4000},
         {3000, 3000},
         {1000, 9000},
         {true, true, false, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        table->ChipPots(row.pots);
        // Written straight to the slider, because UpdateRaiseSlider reads these old bounds before
        // it replaces them.
        view.RaiseSlider->setMinValue(static_cast<float>(row.before.first));
        view.RaiseSlider->setMaxValue(static_cast<float>(row.before.second));
        view.UpdateRaiseSlider(row.bounds.first, row.bounds.second);
        EXPECT_EQ(interactable(), row.enabled);
        EXPECT_EQ(view.RaiseSlider->minValue(), static_cast<float>(row.bounds.first));
    }
}

// After a bet of 1,000 and an all-in of 5,400 the least raise adds the call
// and that raise of 4,400: the slider starts there, and a raise below it is
// lifted to it.
TEST_F(TableBetsTest, TheLeastRaiseFollowsTheStreetsLastRaise) {
    // The own player has 19,400 chips, which is also the upper end of the slider, and 5,400 to
    // call.
    ownTurn(19400, 5400);
    table->LastRaise(4400);
    // The new bounds are worked out in this call, so the last raise has to be in the model first:
    // 5,400 + 4,400 = 9,800.
    view.EventUpdateMinBet();
    EXPECT_FLOAT_EQ(view.RaiseSlider->minValue(), 9800.0F);
    EXPECT_FLOAT_EQ(view.RaiseSlider->value(), 9800.0F);
    EXPECT_FLOAT_EQ(view.RaiseSlider->maxValue(), 19400.0F);
    // Set in the model past the slider, as a value the slider itself would no longer offer. The
    // request must still carry the least raise.
    table->RaiseSliderCurrentValue(5600);
    view.RaiseOnClick();
    EXPECT_EQ(lastBet(V::ONCLICK_RAISE).amount, 9800);
}

// New bounds keep the chosen value if it still fits. Otherwise it drops to the minimum, not to the
// nearer maximum, so a change of bounds cannot leave the player on an all-in.
TEST_F(TableBetsTest, ASliderValueOutsideTheNewBoundsFallsToTheMinimum) {
    ownTurn(20000, 0);
    view.UpdateRaiseSlider(3000, 10000);
    view.RaiseSlider->setValue(8000);
    ASSERT_EQ(table->RaiseSliderCurrentValue(), 8000);
    view.UpdateRaiseSlider(2000, 9000);
    EXPECT_EQ(view.RaiseSlider->value(), 8000);
    // The kept value's fill follows the new bounds.
    const auto* fill = view.RaiseSlider->gameObject().findChild("Fill");
    ASSERT_NE(fill, nullptr);
    // The value 8,000 lies (8,000 - 2,000) / (9,000 - 2,000) = 6/7 of the way along the new range.
    // The fill must be redrawn even though the value did not change.
    EXPECT_NEAR(fill->getComponent<ui::RectTransform>()->anchorMax().x, 6.0F / 7.0F, 1e-4);
    view.UpdateRaiseSlider(2000, 6000);
    // 8,000 is above the new maximum of 6,000. Slider, text and model must all agree on 2,000.
    EXPECT_EQ(view.RaiseSlider->value(), 2000);
    EXPECT_EQ(view.TxtCurrentValue->text(), "2k");
    EXPECT_EQ(table->RaiseSliderCurrentValue(), 2000);
    // The slider still draws its own fill beside the table's listener.
    view.SetupRaiseSlider(4000);
    // 4,000 is halfway between 2,000 and 6,000.
    EXPECT_FLOAT_EQ(fill->getComponent<ui::RectTransform>()->anchorMax().x, 0.5F);
    EXPECT_EQ(table->RaiseSliderCurrentValue(), 4000);
    // Outside the hand the slider closes to nothing.
    players->GetPlayer("me")->IsOnGame(false);
    // The same bounds as before, so the zero maximum comes from the player not being in the hand.
    view.UpdateRaiseSlider(2000, 6000);
    EXPECT_EQ(view.RaiseSlider->maxValue(), 0);
    EXPECT_EQ(view.TxtCurrentValue->text(), "0");
}

// PotSum stops at the largest value instead of wrapping, and PotQuarters gives the asked number of
// quarters, rounded down. For 6,001 the half is 3,000 and three quarters are 4,500.
TEST_F(TableBetsTest, PotSharesDoNotOverflow) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Row {
        std::vector<std::int64_t> pots;
        std::int64_t sum;
        std::int64_t half;
        std::int64_t threeQuarters;
    } rows[] = {
        {{}, 0, 0, 0},
        {{4000, 2001}, 6001, 3000, 4500},
        {{kMax / 2, kMax / 2, 10}, kMax, kMax / 2, kMax / 4 * 3 + kMax % 4 * 3 / 4},
        {{kMax / 3 * 2}, kMax / 3 * 2, kMax / 3, kMax / 3 * 2 / 4 * 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sum);
        table->ChipPots(row.pots);
        EXPECT_EQ(view.PotSum(), row.sum);
        EXPECT_EQ(V::PotQuarters(view.PotSum(), 2), row.half);
        EXPECT_EQ(V::PotQuarters(view.PotSum(), 3), row.threeQuarters);
        // A product that wrapped below zero would show here.
        EXPECT_GE(V::PotQuarters(view.PotSum(), 3), 0);
    }
}

}  // namespace
}  // namespace quorva::games::texas::testing
