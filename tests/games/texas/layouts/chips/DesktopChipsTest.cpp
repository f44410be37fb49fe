// The desktop table's chips: the split of amounts, the stack layout, the
// pool, the bet, gather and win flights on the stepped clock, the mediator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ChipsFixture.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipMediator.h"
#include "games/texas/layouts/desktop/DefaultTexasHoldemChipView.h"
#include "games/texas/models/TexasHoldemPlayerModel.h"
#include "games/texas/views/TexasHoldemViewEvent.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextTree.h"
#include "platform/log/Log.h"

namespace quorva::games::texas::testing {
namespace {

using Chips = std::vector<std::int64_t>;

// Collects log lines for as long as it lives. The sink captures this object, so the destructor
// must remove it, or later logging would write into a dead vector. It sets an empty sink and
// doesn't restore an earlier one, so two of these must not overlap.
struct LogLines {
    LogLines() {
        log::setSink([this](log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { log::setSink({}); }
    std::vector<std::string> lines;
};

struct DesktopChips : ChipsTest<DefaultTexasHoldemChipView> {
    DesktopChips() : ChipsTest("TexasDesktopChipsPrefab") {}

    // Where chip k stands from its stack's base, in the chip layer's units.
    engine::Vector3 offsetOf(const ui::Image& chip, const TexasChipPotVO& spot) const {
        return chip.gameObject().position() - spot.GetPosition();
    }
};

TEST_F(DesktopChips, SplitsAmountsGreedilyIntoAtMostThreeValuesAndTheChipsDrawn) {
    // The split takes as many as fit of the largest value, then goes on to the next. 6,600 gives
    // 5,000, 1,000 and 500; the last 100 would be a fourth value and is dropped. In 2,300 the 500
    // doesn't fit after two 1,000 chips, so it is skipped without counting as one of the three
    // values. Amounts below the smallest chip, zero and negative ones included, still give one
    // smallest chip.
    struct Row {
        std::int64_t amount;
        std::size_t most;
        Chips chips;
    } rows[] = {
        {6'600, 15, {5000, 1000, 500}},
        {2'300, 15, {1000, 1000, 100, 100, 100}},
        {40, 15, {100}},
        {0, 15, {100}},
        {-7, 15, {100}},
        {60'000, 7, Chips(7, 5000)},
        // A pot of 500,000,000,000 lists the 15 chips drawn, not 100 million.
        {500'000'000'000, 15, Chips(15, 5000)},
        // More than 2^31 chips of one value: the count does not wrap.
        {5'000LL * ((1LL << 31) + 1) + 1'600, 15, Chips(15, 5000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.amount);
        EXPECT_EQ(chips.ConvertValueToChipList(row.amount, row.most), row.chips);
    }
}

TEST_F(DesktopChips, StackOfTwentyDrawsFifteenInThreeColumnsAndLabelsTheWholeAmount) {
    const ui::Vec2 rect = chips.GetChipRect();
    ASSERT_GT(rect.y, 0);
    const float w = rect.x;
    // Chips in a column overlap: each stands a tenth of a chip's height above the one below.
    const float s = rect.y / 10;
    chips.SetUpChipAtPos(4, 100'000);  // 20 chips of 5,000
    const auto& stack = chips.PlayerChipDict[4];
    ASSERT_EQ(stack.size(), 15U);
    for (std::size_t k = 0; k < stack.size(); ++k) {
        SCOPED_TRACE(k);
        const float row = static_cast<float>(k % 5);
        // Five chips fill a column. Chip 7 is in column 1, row 2, at (w, 2s). Chip 10 starts the
        // third column at (w / 2, -3s), centred between the other two and three steps lower.
        const engine::Vector3 want[] = {
            {0, row * s, 0}, {w, row * s, 0}, {w / 2, (row - 3) * s, 0}};
        const engine::Vector3 at = offsetOf(*stack[k], seatPot(4));
        EXPECT_NEAR(at.x, want[k / 5].x, 0.01);
        EXPECT_NEAR(at.y, want[k / 5].y, 0.01);
        EXPECT_EQ(spriteName(stack[k].get()), "chip_5000");
        EXPECT_EQ(stack[k]->color(), ui::Color::white());
        // The stack must take up the last fifteen places among the siblings in list order, since
        // later siblings are drawn over earlier ones.
        EXPECT_EQ(stack[k]->gameObject().siblingIndex(), inUse() - 15 + k) << "drawn in order";
    }
    // The label shows the real amount. The fifteen chips drawn add up to just 75,000.
    EXPECT_EQ(seatPot(4).TxtValue->text(), common::MoneyHelper::ConvertMoney_3(100'000));
    EXPECT_TRUE(seatPot(4).gameObject().activeSelf());

    // Setting a seat again replaces its stack: the fifteen chips go back to the pool before the
    // single one is placed.
    chips.SetUpChipAtPos(4, 0);
    ASSERT_EQ(chips.PlayerChipDict[4].size(), 1U) << "one smallest chip";
    EXPECT_EQ(spriteName(chips.PlayerChipDict[4][0].get()), "chip_100");
    EXPECT_FALSE(seatPot(4).gameObject().activeSelf()) << "the label of 0 is hidden";
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, BetThrowsSevenOfTwelveChipsAndPoolsThemAtEightTenths) {
    // The first amount is the one thrown, the second is the seat's new total. The stack may show
    // up to 15 chips, but a throw is cut to seven.
    chips.BetOrRaise(2, 60'000, 60'000);  // 12 chips of 5,000
    const auto& stack = chips.PlayerChipDict[2];
    ASSERT_EQ(stack.size(), 12U) << "the new stack stands at once";
    EXPECT_EQ(stack[0]->color().a, 1) << "chip 0 is opaque at once";
    EXPECT_EQ(stack[3]->color().a, 0) << "the others fade in";
    EXPECT_EQ(flying(), 1U) << "the first chip leaves with the call";
    std::size_t most = 0;
    // The peak is sampled after every frame up to 0.77 s. The seven chips leave 0.1 s apart and
    // stay out until the throw ends as a whole at 0.8 s, so the count climbs to seven and holds
    // there.
    for (int frame = 0; frame < 77; ++frame) {
        run(0.01);
        most = std::max(most, flying());
    }
    EXPECT_EQ(most, 7U);
    EXPECT_EQ(flying(), 7U) << "at 0.77 s the thrown chips are still out";
    EXPECT_EQ(stack[3]->color().a, 1) << "faded in over 0.3 s";
    run(0.06);
    EXPECT_EQ(flying(), 0U) << "all back in the pool at 7 × 0.1 + 0.1 s";
    EXPECT_EQ(seatPot(2).Value, 60'000);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, TwoBetsForOneSeatRebuildTheStackAndBothThrowsEnd) {
    chips.BetOrRaise(5, 1'000, 1'000);
    run(0.1);
    // The second bet comes while the first throw is still in the air. It rebuilds the stack from
    // the total of 3,000, not by adding to the old stack, and each throw keeps its own routine.
    chips.BetOrRaise(5, 2'000, 3'000);
    const auto& stack = chips.PlayerChipDict[5];
    EXPECT_EQ(stack.size(), 3U) << "3,000: three 1,000 chips at once";
    EXPECT_EQ(seatPot(5).Value, 3'000);
    // The 2,000 is thrown as two 1,000 chips, but the second leaves 0.1 s later, so at this moment
    // each throw has one chip out.
    EXPECT_EQ(flying(), 2U) << "one chip of each throw in the air";
    EXPECT_EQ(inUse(), 3U + 2U) << "the first stack went back to the pool";
    run(1);
    EXPECT_EQ(flying(), 0U);
    EXPECT_EQ(inUse(), 3U);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, GatherFliesTheStacksToTheFirstPotWhileThrownChipsLandOnTheirSpot) {
    chips.SetUpChipAtPos(0, 500);
    chips.BetOrRaise(3, 35'000, 35'000);  // seven chips thrown until 0.8 s
    run(0.05);
    ASSERT_EQ(flying(), 1U);
    engine::Ref<ui::Image> thrown;
    // The view has no list of thrown chips to read, so the flying one is found by exclusion: it is
    // in use but in neither seat's stack.
    for (std::size_t i = 0; i < chips.ChipInUse->childCount(); ++i) {
        auto* c = chips.ChipInUse->child(i)->getComponent<ui::Image>();
        if (c != chips.PlayerChipDict[0][0].get() && chips.PlayerChipDict[3].size() == 7 &&
            std::none_of(chips.PlayerChipDict[3].begin(), chips.PlayerChipDict[3].end(),
                         [c](const auto& s) { return s.get() == c; })) {
            thrown = engine::Ref<ui::Image>(c);
        }
    }
    ASSERT_TRUE(thrown);
    // The reference is kept here because the seat's stack is emptied when the gathering ends,
    // while the chip object lives on in the pool.
    const engine::Ref<ui::Image> seatChip = chips.PlayerChipDict[0][0];
    const engine::Vector3 target = centrePot(0).gameObject().position();
    const float away = distance(seatChip->gameObject().position(), target);
    chips.GatherChipToCenter({5'500, 700});
    EXPECT_EQ(centrePot(0).Value, 5'500);
    EXPECT_EQ(centrePot(1).Value, 700);
    EXPECT_TRUE(seatPot(0).gameObject().activeSelf()) << "seat labels stay during the flight";
    // Now 0.25 s have passed since the bet, so the thrown chip has reached its spot although its
    // seat is already being gathered.
    run(0.2);
    EXPECT_NEAR(thrown->gameObject().position().x, seatPot(3).GetPosition().x, 0.5)
        << "the thrown chip landed on its bet spot";
    EXPECT_NEAR(thrown->gameObject().position().y, seatPot(3).GetPosition().y, 0.5);
    // At 0.28 s of the 0.3 s gathering flight the stack must be more than halfway, but it isn't
    // pooled yet.
    run(0.08);
    EXPECT_LT(distance(seatChip->gameObject().position(), target), away / 2)
        << "the seat's stack flies to the first pot";
    run(0.04);
    EXPECT_EQ(seatChips(), 0U) << "the seats' chips went back after 0.3 s";
    EXPECT_FALSE(seatPot(0).gameObject().activeSelf());
    EXPECT_FALSE(seatPot(3).gameObject().activeSelf());
    EXPECT_TRUE(thrown->gameObject().activeSelf()) << "not gathered: it belongs to its bet";
    EXPECT_EQ(potChips(), 2U + 3U) << "5,000 and 500; 500 and two 100";
    // This brings the time since the bet to 0.87 s, past the 0.8 s at which the throw returns its
    // chips.
    run(0.5);
    EXPECT_FALSE(thrown->gameObject().activeSelf()) << "ended with its own bet's flight";
    EXPECT_EQ(flying(), 0U);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, CentreStacksKeepTheLabelsOfPotsBeyondTheGivenValues) {
    chips.SetUpChipAtCenter({1'000, 2'000, 3'000, 4'000});
    // Two values after four: the stacks of pots 2 and 3 are emptied, but their labels are not
    // touched. A caller that wants the labels gone must not count on a shorter list.
    chips.SetUpChipAtCenter({500, 100});
    EXPECT_EQ(centrePot(0).Value, 500);
    EXPECT_EQ(centrePot(1).Value, 100);
    EXPECT_EQ(chips.CenterChipDict[2].size(), 0U);
    EXPECT_EQ(chips.CenterChipDict[3].size(), 0U);
    EXPECT_EQ(centrePot(2).Value, 3'000) << "labels 2 and 3 keep their values";
    EXPECT_TRUE(centrePot(3).gameObject().activeSelf());
    EXPECT_EQ(potChips(), 2U);

    chips.SetUpChipAtPos(1, 100);
    // An empty list, in contrast, hides all the pot labels and clears the pot stacks at once,
    // while the seats' chips still take their 0.3 s to fly in.
    chips.GatherChipToCenter({});
    EXPECT_EQ(potChips(), 0U);
    for (int pot = 0; pot < 4; ++pot) {
        EXPECT_FALSE(centrePot(pot).gameObject().activeSelf()) << pot;
    }
    run(0.2);
    EXPECT_EQ(seatChips(), 1U) << "the seat's chip still flies";
    run(0.12);
    EXPECT_EQ(inUse(), 0U);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, WinFliesFiveWavesToEachWinnerAndEndsAtEightTenths) {
    // The two zeros give pots 0 and 1 one smallest chip each, which is why two chips stay in use
    // after pot 2 is emptied.
    chips.SetUpChipAtCenter({0, 0, 9'000});
    // With no winners nothing flies, yet the routine runs its full 0.8 s, so a caller waiting on
    // the handle gets the same timing in either case.
    const engine::RoutineHandle none = chips.PlayerWinChip({}, 2);
    EXPECT_FALSE(centrePot(2).gameObject().activeSelf()) << "the pot is emptied and hidden";
    EXPECT_EQ(inUse(), 2U) << "pots 0 and 1 keep their smallest chips";
    run(0.77);
    EXPECT_TRUE(none.running());
    run(0.06);
    EXPECT_FALSE(none.running());

    chips.PlayerWinChip({1, 4}, 0);
    EXPECT_EQ(flying(), 2U) << "the first wave leaves at once";
    // Waves leave at 0, 0.1, 0.2, 0.3 and 0.4 s with one chip per winner. At 0.45 s that makes
    // five waves for two winners, ten chips, and none has been pooled yet.
    run(0.45);
    EXPECT_EQ(flying(), 10U);
    EXPECT_EQ(seatPot(1).Value, 0) << "no seat label changes";
    run(0.4);
    EXPECT_EQ(flying(), 0U);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, PoolHoldsTheMostChipsEverShownAtOnce) {
    std::size_t most = 0;
    const auto watch = [&](double seconds) {
        // Adding 0.5 rounds the quotient to the nearest frame count; 0.3 / 0.01 may fall just
        // short of 30 in floating point and would be cut to 29.
        for (int i = 0; i < static_cast<int>(seconds / 0.01 + 0.5); ++i) {
            run(0.01);
            most = std::max(most, inUse());
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int seat = 0; seat < 9; ++seat) {
            chips.BetOrRaise(seat, 2'300, 6'600);
        }
        // The bets place their stacks and first thrown chips within the calls, so the count is
        // also taken before the clock moves.
        most = std::max(most, inUse());
        watch(0.3);
        chips.GatherChipToCenter({59'400, 2'300});
        watch(0.8);
        chips.PlayerWinChip({0, 8}, 1);
        watch(1);
    }
    // A new chip may be made only when the pool has none free. If chips came back late or were not
    // reused, three rounds would make more than the highest number in use at once.
    EXPECT_EQ(chips.ChipsMade(), most);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, BadPicturesAndPlacesAreLoggedAndDrawNothing) {
    LogLines log;
    // A name without a number is left out and a repeated value is taken once, so 500 and 1,000
    // remain. The smallest chip is now 500, and an amount of 100 is drawn with it.
    chips.ChipSprites = {picture("chip_abc"), picture("chip_500"), picture("chip_500"),
                         picture("chip_1000")};
    chips.Init();
    EXPECT_EQ(chips.KeyChipValueSorted, (Chips{500, 1000}));
    EXPECT_EQ(log.lines.size(), 2U) << "the malformed and the repeated name";
    EXPECT_EQ(chips.ConvertValueToChipList(100), (Chips{500}));

    chips.SetUpChipAtCenter({500'000'000'000});
    EXPECT_EQ(potChips(), 15U);
    EXPECT_EQ(centrePot(0).TxtValue->text(), common::MoneyHelper::ConvertMoney_3(500'000'000'000));

    log.lines.clear();
    // Seats run from 0 to 8. A bad seat draws nothing and doesn't throw, and the eleven pot values
    // fill the nine places and drop the last two. The four bad calls share a single log line.
    chips.SetUpChipAtPos(9, 500);
    chips.SetUpChipAtPos(-1, 500);
    chips.BetOrRaise(12, 500, 500);
    chips.SetUpChipAtCenter(Chips(11, 500));
    EXPECT_EQ(seatChips(), 0U);
    EXPECT_EQ(potChips(), 9U) << "the nine pot places, one chip each";
    EXPECT_EQ(log.lines.size(), 1U) << "logged once";

    // Without pictures the view still works: labels show their amounts, while stacks and throws
    // stay empty and the bet's routine ends normally.
    chips.ChipSprites = {};
    chips.Init();
    chips.SetUpChipAtPos(6, 2'300);
    EXPECT_EQ(chips.PlayerChipDict[6].size(), 0U) << "no pictures, no chips";
    EXPECT_EQ(seatPot(6).TxtValue->text(), common::MoneyHelper::ConvertMoney_3(2'300));
    chips.BetOrRaise(6, 2'300, 4'600);
    run(0.3);
    EXPECT_EQ(inUse(), 0U);
    EXPECT_TRUE(poolIsIdle());
}

TEST_F(DesktopChips, MediatorHandsTheRoomsSixChipEventsToTheView) {
    using E = TexasHoldemViewEvent;
    ioc::Context context(std::make_shared<ioc::ContextTree>());
    context.mediationBinder().bind<DefaultTexasHoldemChipView, DefaultTexasHoldemChipMediator>();
    // Mediating connects the view to the context's dispatcher. From here on the test drives the
    // view through events alone.
    ASSERT_TRUE(context.mediationBinder().mediate(chips));
    auto& room = context.dispatcher();

    auto player = std::make_shared<TexasHoldemPlayerModel>();
    player->PosOnClient(5);
    player->CurrentBet(300);
    room.dispatch(E::View_Chip_Player_NoEffect, PlayerModelPtr(player));
    EXPECT_EQ(seatPot(5).Value, 300);
    // The last number is the seat's new total and becomes the label; 100 is the part thrown.
    room.dispatch(E::View_Chip_Bet, BetViewData{2, 100, 400});
    EXPECT_EQ(seatPot(2).Value, 400);
    room.dispatch(E::View_Chip_Center_NoEffect, Chips{1'000});
    EXPECT_EQ(centrePot(0).Value, 1'000);
    run(1);
    room.dispatch(E::View_Chip_Gather, Chips{1'700});
    EXPECT_EQ(centrePot(0).Value, 1'700);
    // The seat labels are cleared when the gathering ends at 0.3 s, not when the event arrives.
    run(0.4);
    EXPECT_EQ(seatPot(5).Value, 0);

    const std::size_t before = inUse();
    WinChipData win;
    win.PotIndex = 0;
    win.WinPosition[3] = 1'700;
    // The mediator starts no win flight for this event: after 0.1 s a flight would have emptied
    // pot 0 and changed the number of chips in use.
    room.dispatch(E::View_Chip_Win, win);
    run(0.1);
    EXPECT_EQ(centrePot(0).Value, 1'700) << "the win event changes nothing";
    EXPECT_EQ(inUse(), before);

    // The clear event follows the bet without a clock step, so it must reset the labels while that
    // bet's throw is still running.
    room.dispatch(E::View_Chip_Bet, BetViewData{1, 50, 500});
    room.dispatch(E::View_Clear_Chip);
    EXPECT_EQ(seatPot(1).Value, 0);
    EXPECT_EQ(centrePot(0).Value, 0);

    // Unmediating must remove the listeners; otherwise the next event would set pot 0 to 500.
    context.mediationBinder().unmediate(chips);
    room.dispatch(E::View_Chip_Center_NoEffect, Chips{500});
    EXPECT_EQ(centrePot(0).Value, 0) << "no listener left";
}

}  // namespace
}  // namespace quorva::games::texas::testing
