/*
 * Drives the mobile chip view through seat stacks, bets, gathering, payouts and clearing, first by
 * direct calls and at the end through its mediator. Chips live under two parents: `ChipInUse` for
 * those standing or flying and `Pool` for hidden spares. The tests count the children of both to
 * see where chips went. Standing stacks and labels change at once, while thrown chips and sliding
 * stacks need the clock to run before they are back in the pool.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "TexasViewsFixture.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/models/TexasHoldemPlayerModel.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "games/texas/views/mobile/MobileTexasPotMediator.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextTree.h"

namespace quorva::games::texas::testing {
namespace {

struct ChipTest : TexasViewsTest {
    MobileTexasChipView& chips = make<MobileTexasChipView>("MobileTexasChipPrefab");

    // The view is initialised and given a moment to run before any test touches it, so every test
    // starts from the same state.
    ChipTest() {
        chips.Init();
        run(0.05);
    }
    const std::vector<engine::Ref<ui::Image>>& stack(int seat) {
        return chips.DictPlayerChipHolder[seat];
    }
    // Chips standing or flying (the direct children of the chip layer; a
    // sliding stack counts as its leading chip).
    std::size_t inUse() const { return chips.ChipInUse->childCount(); }
    // Together with `inUse()` this adds up to `ChipsMade()` only while nothing slides, because the
    // followers in a sliding stack hang under its leading chip and are not counted.
    std::size_t pooled() const { return chips.Pool->childCount(); }
    // True for an empty pool as well, so it says nothing about whether chips came back; the counts
    // do that.
    bool allPooledHidden() const {
        for (std::size_t i = 0; i < chips.Pool->childCount(); ++i) {
            if (chips.Pool->child(i)->activeSelf()) {
                return false;
            }
        }
        return true;
    }
    TexasChipPotVO& seatPot(int seat) { return *chips.PlayerChipPots[seat]; }
    TexasChipPotVO& centrePot(int index) { return *chips.CenterChipPots[index]; }
};

TEST_F(ChipTest, StacksStandInOneColumnUnderSixChipsAndThreeColumnsUpToFifteen) {
    // Half a chip's width and height, and a tenth of its height as the rise from one chip to the
    // next. The outer columns stand `w` to either side, and the third column starts `h` lower.
    const float w = chips.chipRect.x / 2;
    const float h = chips.chipRect.y / 2;
    const float step = chips.chipRect.y / 10;
    ASSERT_GT(w, 0);
    struct Row {
        std::int64_t amount;
        std::size_t left, middle, right, down;
    } rows[] = {
        {500, 0, 5, 0, 0},   // 5 × 100
        {600, 5, 0, 1, 0},   // 6 × 100
        {9911, 5, 0, 5, 5},  // 20 chips, 15 shown
        {3, 0, 3, 0, 0},     // 3 × 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        // The same seat is used for each row, so the exact counts also show that a new amount
        // replaces the old stack and does not add to it.
        chips.SetUpChipAtPos(4, row.amount, false);
        const engine::Vector3 base = seatPot(4).GetPosition();
        std::size_t left = 0, middle = 0, right = 0, down = 0;
        std::size_t k = 0;
        // Sorts each chip into a column by its offset. In the lowered column the height restarts
        // every five chips, hence `k % 5`; in the single column it is simply `k` steps. A chip
        // matching no column is not counted, and the sums then fall short.
        for (const auto& chip : stack(4)) {
            const engine::Vector3 at = chip->gameObject().position() - base;
            const float dx = at.x;
            if (std::abs(dx + w) < 0.01F) {
                ++left;
            } else if (std::abs(dx - w) < 0.01F) {
                ++right;
            } else if (std::abs(at.y + h - step * static_cast<float>(k % 5)) < 0.01F) {
                ++down;
            } else if (std::abs(at.y - step * static_cast<float>(k)) < 0.01F) {
                ++middle;
            }
            ++k;
        }
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(middle, row.middle);
        EXPECT_EQ(right, row.right);
        EXPECT_EQ(down, row.down);
        EXPECT_TRUE(seatPot(4).gameObject().activeSelf());
    }
    // Zero takes the stack away, hides the pot and sends the chips back to the pool hidden.
    chips.SetUpChipAtPos(4, 0, false);
    EXPECT_TRUE(stack(4).empty());
    EXPECT_FALSE(seatPot(4).gameObject().activeSelf());
    EXPECT_TRUE(allPooledHidden());
}

TEST_F(ChipTest, BetShowsTheNewStackAtOnceAndThrowsTheBetsChips) {
    // The second number is the bet, the third the seat's new total. The stack and label show the
    // total of 1,500, while the chips thrown are those of the 500.
    chips.BetOrRaise(3, 500, 1500);
    EXPECT_EQ(seatPot(3).Value, 1500);
    EXPECT_EQ(seatPot(3).TxtValue->text(), common::MoneyHelper::ConvertMoney_3(1500));
    EXPECT_EQ(stack(3).size(), 6U) << "1,000 and five 100";
    run(0.15, 0.01);
    EXPECT_EQ(inUse(), 6U + 2U) << "two of the five chips of 500 in the air";
    run(0.3, 0.01);
    // Only a lower bound: by 0.45 s some chips may have landed and others not.
    EXPECT_GE(inUse(), 6U + 1U);
    run(0.6, 0.01);
    // Landed chips go to the pool and do not join the stack, which had its six from the start.
    EXPECT_EQ(inUse(), 6U) << "every thrown chip back in the pool";
    EXPECT_EQ(chips.ChipsMade(), inUse() + pooled()) << "no chip destroyed";
    EXPECT_TRUE(allPooledHidden());
}

TEST_F(ChipTest, ThrowsAtMostSevenChips) {
    chips.BetOrRaise(0, 99, 99);  // 18 chips
    std::size_t most = 0;
    for (int i = 0; i < 120; ++i) {
        run(0.01, 0.01);
        // Takes the standing stack off the count, leaving the chips in flight. Chips leave one
        // after another, so the peak has to be looked for through the whole throw.
        most = std::max(most, inUse() - stack(0).size());
    }
    EXPECT_LE(most, 7U);
    EXPECT_EQ(inUse(), stack(0).size());
}

TEST_F(ChipTest, GatheringSlidesOnlyStacksHoldingMoneyAndRebuildsThePots) {
    // No seat holds money yet, so the pots are built directly: one chip of 1,000 and five of 100.
    chips.GatherChipToCenter({1000, 500});
    EXPECT_EQ(inUse(), 1U + 5U) << "the pots' chips only: nothing slides";
    EXPECT_EQ(centrePot(0).Value, 1000);
    EXPECT_EQ(centrePot(1).Value, 500);
    EXPECT_TRUE(chips.TotalPotObject->activeSelf());
    EXPECT_EQ(chips.TxtToTalPotValue->text(), common::MoneyHelper::ConvertMoney_3(1500));

    chips.SetUpChipAtPos(2, 600, false);
    chips.SetUpChipAtPos(6, 20, false);
    chips.GatherChipToCenter({2620});
    EXPECT_EQ(seatPot(2).Value, 0);
    EXPECT_FALSE(seatPot(2).gameObject().activeSelf()) << "the standing stack clears at once";
    EXPECT_TRUE(stack(6).empty());
    const std::size_t standing = chips.DictCenterChipHolder[0].size();
    // The 600 and the 20 count as one leading chip each. The match also shows that the second
    // pot's five chips are gone, since this gathering names a single pot.
    EXPECT_EQ(inUse(), standing + 2U) << "two sliding stacks";
    run(0.5);
    EXPECT_EQ(inUse(), standing);
    EXPECT_EQ(chips.ChipsMade(), inUse() + pooled());
}

TEST_F(ChipTest, PayoutSlidesOneStackPerWinnerFromThePot) {
    chips.SetUpChipAtCenter({3000});
    // One share per seat; a seat left at zero gets no stack.
    std::array<std::int64_t, 9> shares{};
    shares[1] = 2000;
    shares[4] = 1000;
    chips.PlayerWinChip(shares, 0);
    // Long enough for the payout to begin and short enough for both stacks to be still under way.
    run(0.05);
    EXPECT_FALSE(centrePot(0).gameObject().activeSelf());
    EXPECT_TRUE(chips.DictCenterChipHolder[0].empty());
    ASSERT_EQ(inUse(), 2U) << "one leading chip per winner";
    EXPECT_EQ(chips.ChipInUse->child(0)->childCount(), 1U) << "2,000: two chips";
    EXPECT_EQ(chips.ChipInUse->child(1)->childCount(), 0U) << "1,000: one chip";
    EXPECT_TRUE(chips.TotalPotObject->activeSelf()) << "the total keeps its value";
    run(0.5);
    EXPECT_EQ(inUse(), 0U);
    // Everything is in the pool: a payout ends at the winner without leaving a stack at the seat.
    EXPECT_EQ(chips.ChipsMade(), pooled());
}

TEST_F(ChipTest, ClearingAllPotsHidesTheTotalClearingOneDoesNot) {
    chips.SetUpChipAtCenter({1000, 200});
    chips.ClearCenterChipAtPos(1);
    EXPECT_FALSE(centrePot(1).gameObject().activeSelf());
    EXPECT_TRUE(chips.TotalPotObject->activeSelf());
    chips.ClearAllCenterChip();
    EXPECT_FALSE(chips.TotalPotObject->activeSelf());
    EXPECT_EQ(inUse(), 0U);
    // Noted after clearing, when the three chips for 1,000 and 200 lie in the pool; building the
    // same pots again must not make new ones.
    const std::size_t made = chips.ChipsMade();
    chips.SetUpChipAtCenter({1000, 200});
    EXPECT_EQ(chips.ChipsMade(), made) << "pooled chips are reused";
}

TEST_F(ChipTest, AmountsWithoutAPlaceAreCountedNotDrawn) {
    std::vector<std::int64_t> pots(11, 100);
    chips.SetUpChipAtCenter(pots);
    // All eleven pots are in the total, though only nine have a place to be drawn.
    EXPECT_EQ(chips.TxtToTalPotValue->text(), common::MoneyHelper::ConvertMoney_3(1100));
    EXPECT_EQ(inUse(), 9U) << "nine pot places";
    // Seats and pots run from 0 to 8. Each call here has an index outside that range or, in the
    // last one, an amount of zero, and none may add a chip. The payout names a valid winner, but
    // its pot does not exist, so nothing slides.
    chips.SetUpChipAtPos(9, 500, false);
    chips.SetUpChipAtPos(-1, 500, true);
    chips.BetOrRaise(12, 500, 500);
    std::array<std::int64_t, 9> shares{};
    shares[0] = 100;
    chips.PlayerWinChip(shares, 14);
    chips.MoveStackChip({0, 0, 0}, {10, 10, 0}, 0);
    run(0.5);
    EXPECT_EQ(inUse(), 9U);

    // Adding 5 would pass the end of the 64-bit range, so the total stays at the largest value;
    // the negative pair does the same at the other end.
    chips.SetUpChipAtCenter({std::numeric_limits<std::int64_t>::max(), 5});
    EXPECT_EQ(chips.TxtToTalPotValue->text(),
              common::MoneyHelper::ConvertMoney_3(std::numeric_limits<std::int64_t>::max()))
        << "the sum saturates";
    chips.SetUpChipAtCenter({std::numeric_limits<std::int64_t>::min(), -5});
    EXPECT_EQ(chips.TxtToTalPotValue->text(),
              common::MoneyHelper::ConvertMoney_3(std::numeric_limits<std::int64_t>::min()));
}

TEST_F(ChipTest, MediatorHandsTheRoomsSixChipEventsToTheView) {
    using E = TexasHoldemViewEvent;
    ioc::Context context(std::make_shared<ioc::ContextTree>());
    context.mediationBinder().bind<MobileTexasChipView, MobileTexasPotMediator>();
    // Set before the mediator exists, so that the zero below can only come from registration.
    chips.SetUpChipAtPos(8, 100, false);
    ASSERT_TRUE(context.mediationBinder().mediate(chips));
    EXPECT_EQ(seatPot(8).Value, 0) << "set up afresh on registration";
    auto& room = context.dispatcher();

    auto player = std::make_shared<TexasHoldemPlayerModel>();
    // The model itself says which seat and how much; the event carries no separate numbers.
    player->PosOnClient(5);
    player->CurrentBet(300);
    room.dispatch(E::View_Chip_Player_NoEffect, PlayerModelPtr(player));
    EXPECT_EQ(seatPot(5).Value, 300);
    room.dispatch(E::View_Chip_Bet, BetViewData{2, 100, 400});
    // The label takes the total of 400, not the 100 just bet.
    EXPECT_EQ(seatPot(2).Value, 400);
    room.dispatch(E::View_Chip_Center_NoEffect, std::vector<std::int64_t>{1000});
    EXPECT_EQ(centrePot(0).Value, 1000);
    room.dispatch(E::View_Chip_Gather, std::vector<std::int64_t>{1700});
    EXPECT_EQ(seatPot(5).Value, 0);
    EXPECT_EQ(centrePot(0).Value, 1700);
    // Lets the gathered stacks finish sliding before the payout starts.
    run(1);
    WinChipData win;
    win.PotIndex = 0;
    win.WinPosition[3] = 1700;
    room.dispatch(E::View_Chip_Win, win);
    run(0.05);
    EXPECT_FALSE(centrePot(0).gameObject().activeSelf());
    // Gives the clearing event a seat stack to remove, as the gathering had emptied the seats.
    room.dispatch(E::View_Chip_Bet, BetViewData{1, 50, 50});
    room.dispatch(E::View_Clear_Chip);
    EXPECT_EQ(seatPot(1).Value, 0);
    EXPECT_FALSE(chips.TotalPotObject->activeSelf());

    context.mediationBinder().unmediate(chips);
    // The same bet that would have shown 50 a moment ago must now change nothing.
    room.dispatch(E::View_Chip_Bet, BetViewData{1, 50, 50});
    EXPECT_EQ(seatPot(1).Value, 0) << "no listener left";
}

}  // namespace
}  // namespace quorva::games::texas::testing
