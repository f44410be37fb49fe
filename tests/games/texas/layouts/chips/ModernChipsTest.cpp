// The modern table's chips: what differs from the desktop layout (no smallest
// chip for amounts no chip fits, world offsets on the pot objects, no fade,
// fifteen chips thrown), its demonstration, and its mediator when a test
// pairs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ChipsFixture.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/layouts/modern/TexasHoldemChipMediator.h"
#include "games/texas/layouts/modern/TexasHoldemChipView.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextTree.h"

namespace quorva::games::texas::testing {
namespace {

using Chips = std::vector<std::int64_t>;

struct ModernChips : ChipsTest<TexasHoldemChipView> {
    ModernChips() : ChipsTest("TexasModernChipsPrefab") {}
};

// Amounts are broken into chips from the largest down, and what is left under the smallest chip is
// dropped: 6,600 gives 5,000 + 1,000 + 500 and the last 100 goes undrawn.
TEST_F(ModernChips, AmountsNoChipFitsDrawNothingButTheLabelFollows) {
    EXPECT_EQ(chips.ConvertValueToChipList(6'600), (Chips{5000, 1000, 500}));
    // 100,000,000 chips of 5,000 would be needed here; the list stops at fifteen.
    EXPECT_EQ(chips.ConvertValueToChipList(500'000'000'000), Chips(15, 5000));
    chips.SetUpChipAtPos(0, 0);
    EXPECT_TRUE(chips.PlayerChipDict[0].empty());
    EXPECT_FALSE(seatPot(0).gameObject().activeSelf());
    // 40 is too small for a chip, so the stack stays empty while the pot still shows. Visibility
    // follows the amount, not the number of chips.
    chips.SetUpChipAtPos(0, 40);
    EXPECT_TRUE(chips.PlayerChipDict[0].empty());
    EXPECT_TRUE(seatPot(0).gameObject().activeSelf());
    EXPECT_EQ(seatPot(0).TxtValue->text(), common::MoneyHelper::ConvertMoney_3(40));
    chips.SetUpChipAtCenter({-5, 0});
    EXPECT_EQ(inUse(), 0U);
}

TEST_F(ModernChips, StacksStandAtWorldOffsetsOnThePotObjects) {
    // `k` is the chip's place in the stack, five to a column and 5 units apart: chip 4 stands at 4
    // × 5 = 20. The second column is 20 to the right, the third 10. At a seat the third column
    // also drops by 15, so chip 11 is at -15 + 5 = -10; after a bet it does not, giving 5.
    struct Row {
        std::size_t k;
        float x, seatY, betY;
    } rows[] = {
        {0, 0, 0, 0},     {4, 0, 20, 20},   {5, 20, 0, 0},   {9, 20, 20, 20},
        {10, 10, -15, 0}, {11, 10, -10, 5}, {14, 10, 5, 20},
    };
    chips.SetUpChipAtPos(1, 75'000);  // fifteen chips of 5,000
    chips.BetOrRaise(2, 500, 75'000);
    const engine::Vector3 seat = seatPot(1).gameObject().position();
    const engine::Vector3 bet = seatPot(2).gameObject().position();
    // The offsets below prove something only if the pot object and its ChipPos are apart; were
    // they together, stacks measured from either would pass.
    ASSERT_GT(distance(seat, seatPot(1).GetPosition()), 1) << "ChipPos lies elsewhere";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.k);
        const engine::Vector3 a = chips.PlayerChipDict[1][row.k]->gameObject().position() - seat;
        const engine::Vector3 b = chips.PlayerChipDict[2][row.k]->gameObject().position() - bet;
        EXPECT_NEAR(a.x, row.x, 0.01);
        EXPECT_NEAR(a.y, row.seatY, 0.01);
        EXPECT_NEAR(b.x, row.x, 0.01);
        EXPECT_NEAR(b.y, row.betY, 0.01);
        EXPECT_EQ(chips.PlayerChipDict[2][row.k]->color(), ui::Color::white()) << "no fade";
    }
    chips.SetUpChipAtCenter({500});
    const engine::Vector3 pot = centrePot(0).gameObject().position();
    const engine::Vector3 at = chips.CenterChipDict[0][0]->gameObject().position();
    EXPECT_NEAR(at.x, pot.x - 10, 0.01) << "pot stacks stand 10 to the left";
    EXPECT_NEAR(at.y, pot.y, 0.01);
}

// 100,000 makes twenty chips of 5,000, so the limit of fifteen is really reached. The count is
// taken at every step to catch the peak; at 1.57 s all fifteen are still out, and at 1.63 s none
// is. The run ends before the demonstration's two seconds.
TEST_F(ModernChips, BetThrowsFifteenOfTwentyChipsAndPoolsThemAtOnePointSix) {
    chips.BetOrRaise(7, 100'000, 100'000);
    std::size_t most = 0;
    for (int frame = 0; frame < 157; ++frame) {
        run(0.01);
        most = std::max(most, flying());
    }
    EXPECT_EQ(most, 15U);
    EXPECT_EQ(flying(), 15U);
    run(0.06);
    EXPECT_EQ(flying(), 0U);
    EXPECT_EQ(chips.PlayerChipDict[7].size(), 15U);
    EXPECT_TRUE(poolIsIdle());
}

// No call starts the demonstration. The checks at 1.9 s and 2.1 s bracket its first step, and the
// 35 s outlast the whole of it.
TEST_F(ModernChips, DemonstrationStartsWithTheViewAndShowsSeatZeroAfterTwoSeconds) {
    run(1.9);
    EXPECT_TRUE(chips.PlayerChipDict[0].empty());
    run(0.2);
    EXPECT_FALSE(chips.PlayerChipDict[0].empty());
    EXPECT_TRUE(centrePot(0).gameObject().activeSelf());
    run(35);
    EXPECT_EQ(flying(), 0U) << "it has ended: nothing flies";
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(ModernChips, PairedMediatorClearsSeatsAndPots) {
    using E = TexasHoldemViewEvent;
    ioc::Context context(std::make_shared<ioc::ContextTree>());
    context.mediationBinder().bind<TexasHoldemChipView, TexasHoldemChipMediator>();
    ASSERT_TRUE(context.mediationBinder().mediate(chips));
    context.dispatcher().dispatch(E::View_Chip_Center_NoEffect, Chips{1'000, 500});
    context.dispatcher().dispatch(E::View_Chip_Bet, BetViewData{4, 500, 500});
    EXPECT_EQ(centrePot(1).Value, 500);
    EXPECT_EQ(seatPot(4).Value, 500);
    // The clear event carries no payload and must empty seats and pots alike, which is why one of
    // each was filled first.
    context.dispatcher().dispatch(E::View_Clear_Chip);
    EXPECT_EQ(seatChips() + potChips(), 0U);
    EXPECT_FALSE(centrePot(0).gameObject().activeSelf());
    EXPECT_FALSE(seatPot(4).gameObject().activeSelf());
    // The context is local and dies before the fixture's view, so the pair is parted while both
    // still exist.
    context.mediationBinder().unmediate(chips);
}

}  // namespace
}  // namespace quorva::games::texas::testing
