// The desktop and modern table views: rotation, the 64-bit raise slider, the
// auto toggles, the rank banner, the board, the winning cards, the deal and
// the own stand-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TexasLayoutsFixture.h"
#include "common/format/MoneyHelper.h"
#include "games/texas/views/TexasHoldemParam.h"

namespace quorva::games::texas::testing {
namespace {

using Look = DefaultTexasHoldemMainView::Look;
using V = DefaultTexasHoldemMainView;

// Seats are read in local coordinates because the recorded homes in savePos are compared with them
// directly.
struct TableViewsTest : TexasLayoutsTest {
    static engine::Vector3 at(const V& v, int seat) {
        return v.ListPlayerObj[static_cast<std::size_t>(seat)]->gameObject().localPosition();
    }
};

// Start point, waypoints and end at home; the modern table rotates between the
// homes Init recorded even after the seats were moved.
TEST_F(TableViewsTest, RollPositionMovesEverySeatTheShortWayHome) {
    struct Row {
        int fromPos;
        std::vector<std::int32_t> path0;  // homes seat 0 passes
    };
    // Nine seats form a ring, so one way round is at most four steps and no tie can arise. From 4
    // the path counts down 3, 2, 1, 0. From 5 going down would take five steps, so it counts up 6,
    // 7, 8 and wraps to 0. The start home itself is not part of the path.
    const Row rows[] = {{4, {3, 2, 1, 0}}, {5, {6, 7, 8, 0}}, {8, {0}}, {2, {1, 0}}, {7, {8, 0}}};
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = makeTable(look);
        const auto homes = v.savePos;
        ASSERT_EQ(homes.size(), 9u);
        if (look == Look::Modern) {
            for (auto& s : v.ListPlayerObj) {
                s->gameObject().setLocalPosition(engine::Vector3{1, 2, 0});
            }
        }
        v.RollPosition(0);
        EXPECT_EQ(v.savePos, homes) << "0 changes nothing";
        for (const Row& row : rows) {
            EXPECT_EQ(V::RollPath(row.fromPos, 0), row.path0) << row.fromPos;
            // The desktop seats are put back on their homes before every roll. The modern seats
            // get no such reset after being set to (1, 2, 0), so a roll that started from their
            // current places would fail the next check.
            if (look == Look::Desktop) {
                for (int i = 0; i < 9; ++i) {
                    v.ListPlayerObj[static_cast<std::size_t>(i)]->gameObject().setLocalPosition(
                        homes[static_cast<std::size_t>(i)]);
                }
            }
            v.RollPosition(row.fromPos);
            // No time has passed since the call, so the seat must be placed on its start home by
            // RollPosition itself and not by the first animation step.
            EXPECT_EQ(at(v, 0), homes[static_cast<std::size_t>(row.fromPos)])
                << lookName(look) << " starts at home " << row.fromPos;
            // The longest rows have four legs, and 0.45 s must be enough for them. Every seat is
            // checked, not just seat 0, since the whole ring turns together.
            run(0.45);
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(at(v, i), homes[static_cast<std::size_t>(i)])
                    << lookName(look) << " " << row.fromPos << " seat " << i;
            }
        }
        // Valid arguments are 0 to 8. A roll places seat 0 on its start home at once, so a wrongly
        // accepted value would show here without stepping the clock.
        v.RollPosition(9);
        v.RollPosition(-1);
        EXPECT_EQ(at(v, 0), homes[0]) << "9 and -1 are ignored";
    }
}

// Desktop: a maximum below the minimum makes the lower bound 0; modern: the
// bounds as given. The value clamps to the lower bound and the last slider
// event carries it.
TEST_F(TableViewsTest, UpdateRaiseSliderSetsTheBoundsOfEachLayout) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = makeTable(look);
        v.UpdateRaiseSlider(2000, 10000);
        // The event data must be exactly std::int64_t: any_cast throws std::bad_any_cast for any
        // other type, even a narrower integer.
        EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), 2000);
        EXPECT_EQ(textOf(v.TxtCurrentValue),
                  common::MoneyHelper::ConvertMoneyWithoutSpaceUnit(2000));
        // With 500 and 300 the desktop table ends up with bounds 0 to 300 and value 0. The modern
        // table keeps 500 as its lower bound above an upper bound of 300, and its value is 500, so
        // code that reads the modern bounds can't rely on lower being the smaller one.
        v.UpdateRaiseSlider(500, 300);
        EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider),
                  look == Look::Desktop ? 0 : 500);
        EXPECT_EQ(textOf(v.TxtMinValue), look == Look::Desktop ? "0" : "500") << lookName(look);
        EXPECT_EQ(textOf(v.TxtMaxValue), "300");
        EXPECT_EQ(v.RaiseLower(), look == Look::Desktop ? 0 : 500);
        EXPECT_EQ(v.RaiseAmount(), look == Look::Desktop ? 0 : 500);
        // Both bounds are equal here, so the track has no width to map onto. In the modern table
        // the last event carried 500, which means the 0 expected below also proves that a new
        // event was raised.
        v.UpdateRaiseSlider(0, 0);
        EXPECT_EQ(v.RaiseLower(), 0);
        EXPECT_EQ(v.RaiseUpper(), 0);
        EXPECT_EQ(v.RaiseAmount(), 0);
        EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), 0) << lookName(look);
    }
}

// Amounts above 2^24 pass the slider exactly: the track maps onto the bounds in
// 64 bits, and the maximum is set as it stands.
TEST_F(TableViewsTest, TheRaiseAmountStaysExactAboveSinglePrecision) {
    auto& v = makeTable(Look::Desktop);
    // The maximum doesn't fit in 32 bits, and 16'777'217 is 2^24 + 1, the first whole number a
    // float can't hold: it would round to 16'777'216. A single conversion of the amount to float
    // anywhere on the way would fail these checks.
    const std::int64_t max = 50'000'000'001;
    v.UpdateRaiseSlider(16'777'217, max);
    EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), 16'777'217);
    v.SetupRaiseSlider(max);
    EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), max);
    EXPECT_FLOAT_EQ(v.RaiseSlider->value(), 1);
    // The slider's own value is a fraction from 0 to 1. Its two ends must give the exact bounds,
    // with no rounding left over from the mapping.
    v.RaiseSlider->setValue(0);  // dragged to the left end
    EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), 16'777'217);
    v.RaiseSlider->setValue(1);
    EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), max);
    v.SetupRaiseSlider(max + 5);
    EXPECT_EQ(v.RaiseAmount(), max) << "clamped into the bounds";
}

// The two toggles exclude each other. Turning check-fold on first raises call-any with 0 and then
// check-fold with 1, so a listener that handles the events in order never sees both on.
TEST_F(TableViewsTest, CheckFoldTurnedOnWhileCallAnyIsOn) {
    auto& v = makeTable(Look::Desktop);
    v.ShowToggleAuto();
    EXPECT_TRUE(raised.empty()) << "no toggle was on";
    v.BtnCallAny->setIsOn(true);
    raised.clear();
    v.BtnCheckFold->setIsOn(true);
    ASSERT_EQ(actions(),
              (std::vector<std::string>{V::OnValueChange_CallAny, V::OnValueChange_CheckFold}));
    EXPECT_EQ(std::any_cast<std::int32_t>(raised[0].data), 0);
    EXPECT_EQ(std::any_cast<std::int32_t>(raised[1].data), 1);
    // Hiding the group raises an event for the toggle that was still on and stays silent about the
    // one already off, just as showing the group with none on raised nothing.
    raised.clear();
    v.HideToggleAuto();
    EXPECT_EQ(actions(), std::vector<std::string>{V::OnValueChange_CheckFold});
    EXPECT_FALSE(on(v.GroupBtnAuto));
}

TEST_F(TableViewsTest, ShowToggleAutoLeavesTheActionGroupOnlyInTheModernTable) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = makeTable(look);
        // The action group is switched on first, so that a table which hides it can be told from
        // one that leaves it alone.
        v.GroupBtnAction->setActive(true);
        v.ShowToggleAuto();
        EXPECT_TRUE(on(v.GroupBtnAuto));
        EXPECT_EQ(on(v.GroupBtnAction), look == Look::Modern) << lookName(look);
    }
}

TEST_F(TableViewsTest, TheRankBannerShowsTheSpriteOfItsName) {
    auto& v = makeTable(Look::Desktop);
    v.ShowRankCard(0);
    ASSERT_TRUE(on(v.ImgRankCard));
    EXPECT_EQ(v.ImgRankCard->sprite()->name, "HIGHT CARD");
    v.ShowRankCard(9);
    EXPECT_EQ(v.ImgRankCard->sprite()->name, "ROYAL FLUSH");
    for (int hidden : {-1, 10}) {
        // Rank 0 is shown before each bad rank so that the banner is on, and the check proves that
        // -1 and 10 hide it. Valid ranks run from 0 to 9.
        v.ShowRankCard(0);
        v.ShowRankCard(hidden);
        EXPECT_FALSE(on(v.ImgRankCard)) << hidden;
    }
    // The list is emptied after Init, so this also shows that the picture is looked up at the time
    // of the call and not kept from Init.
    v.ListRankCard.clear();
    v.ShowRankCard(3);
    EXPECT_FALSE(on(v.ImgRankCard)) << "a rank without its sprite stays hidden";
}

// Zeros open nothing; the same flop again opens nothing once the flips have
// ended, and flips the same cards again before.
TEST_F(TableViewsTest, TheBoardOpensOnlyClosedPlaces) {
    auto& v = makeTable(Look::Desktop);
    // A zero marks a board place with no card yet, so five zeros must leave CardOnTable empty.
    v.ShowCenterCard_NoEffect({0, 0, 0, 0, 0});
    EXPECT_TRUE(v.CardOnTable.empty());
    const std::vector<std::int32_t> flop{11, 22, 33, 0, 0};
    v.ShowCenterCard_NoEffect(flop);
    v.ShowCenterCard_NoEffect(flop);  // before 0.2 s: flipped again
    run(0.3);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(v.CenterCards[k]->CardValue, flop[k]);
    }
    EXPECT_EQ(v.CardOnTable.size(), 3u);
    v.CenterCards[0]->SetMoveUpCard(true);
    v.ShowCenterCard_NoEffect(flop);
    run(0.05);
    EXPECT_EQ(v.CenterCards[0]->CardValue, 11);
    EXPECT_FALSE(on(v.CenterCards[3]));

    // The board has five places, so 66 and 77 are dropped. Places 3 and 4 open now, while 0 to 2
    // already hold their cards.
    v.ShowCenterCard_NoEffect({11, 22, 33, 44, 55, 66, 77});  // longer: the first five
    // Unlike the call above, OpenThreeCard replaces a card on an open place: 12 takes the place of
    // 11, and a list shorter than three is accepted.
    v.OpenThreeCard({12});                                    // shorter flop: its one card
    run(0.3);
    EXPECT_EQ(v.CenterCards[4]->CardValue, 55);
    EXPECT_EQ(v.CenterCards[0]->CardValue, 12);
}

TEST_F(TableViewsTest, ShowWinCardWithNoneGreysAndLowersEveryShownCard) {
    auto& v = makeTable(Look::Desktop);
    v.OpenThreeCard({11, 22, 33});
    // The three flips must have ended before the colours are compared.
    run(0.3);
    v.ShowWinCard({22});
    EXPECT_EQ(v.CenterCards[1]->CardImage->color(), (ui::Color{1, 1, 1, 1}));
    EXPECT_EQ(v.CenterCards[0]->CardImage->color(), (ui::Color{0.5F, 0.5F, 0.5F, 1}));
    // An empty list is not a reset to normal colours. It counts as no winning card, so card 22,
    // white a moment ago, turns grey as well.
    v.ShowWinCard({});
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(v.CenterCards[k]->CardImage->color(), (ui::Color{0.5F, 0.5F, 0.5F, 1}));
    }
}

// Each flight 0.1 s after the one before, two passes; a second deal stops the first.
TEST_F(TableViewsTest, DealsFollowTheOrderAndTheirTimings) {
    // The order begins at the seat given second, goes up through the listed seats and wraps round:
    // from 4 come 7 and 8, then 0, 2 and 3.
    EXPECT_EQ(V::DealOrder({0, 2, 3, 4, 7, 8}, 4), (std::vector<std::int32_t>{4, 7, 8, 0, 2, 3}));
    EXPECT_EQ(V::DealOrder({1, 5}, 5), (std::vector<std::int32_t>{5, 1}));
    auto& v = makeTable(Look::Desktop);
    const auto shown = [&v](int seat, int card) {
        return v.PlayersDict.at(seat)->MiniCard[static_cast<std::size_t>(card)]->activeSelf();
    };
    // Two seats with two cards each give four flights, in the order 5, 1, 5, 1, starting at 0,
    // 0.1, 0.2 and 0.3 s. The checks at 0.025, 0.125 and 0.225 s fall between the starts, so each
    // finds one more card than the one before.
    v.DealCard(5, {1, 5});
    run(0.025, 0.025);
    EXPECT_TRUE(shown(5, 0));
    EXPECT_FALSE(shown(1, 0));
    run(0.1, 0.025);
    EXPECT_TRUE(shown(1, 0));
    EXPECT_FALSE(shown(5, 1));
    run(0.1, 0.025);
    EXPECT_TRUE(shown(5, 1));
    EXPECT_FALSE(shown(1, 1));
    // A second deal stops the first before its last card.
    v.ResetPlayer();
    // Only 0.225 s of the first deal have passed, so its fourth flight, due at 0.3 s for seat 1,
    // is still pending. If the old routine kept running, it would put a card in front of a seat
    // that isn't in the new deal.
    v.DealCard(4, {0, 2, 3, 4, 7, 8});
    run(0.025, 0.025);
    EXPECT_TRUE(shown(4, 0));
    EXPECT_FALSE(shown(1, 1)) << "the first deal was stopped";
    // Six seats with two cards make twelve flights, the last one starting at 1.1 s, so 1.3 s more
    // covers the whole deal.
    run(1.3, 0.025);
    for (int seat : {0, 2, 3, 4, 7, 8}) {
        EXPECT_TRUE(shown(seat, 0) && shown(seat, 1)) << seat;
    }
    EXPECT_FALSE(shown(1, 0));
}

TEST_F(TableViewsTest, MeStandUpResetsBalanceSliderAndStandUpButton) {
    for (Look look : {Look::Desktop, Look::Modern}) {
        auto& v = makeTable(look);
        v.ShowBtnStandUp();
        v.UpdateBalance(12345);
        run(0.6);
        v.UpdateRaiseSlider(100, 900);
        v.MeStandUp();
        // The two layouts keep the balance in different text fields and reset it to captions that
        // differ in case.
        EXPECT_EQ(textOf(look == Look::Desktop ? v.Balance->txt : v.TxtBalance),
                  look == Look::Desktop ? "BALANCE" : "Balance")
            << lookName(look);
        // The slider had bounds 100 and 900 before. Standing up must clear both and also raise the
        // event with 0, so that listeners drop the old amount.
        EXPECT_EQ(textOf(v.TxtMinValue), "0");
        EXPECT_EQ(textOf(v.TxtMaxValue), "0");
        EXPECT_EQ(last<std::int64_t>(V::OnValueChange_RaiseSlider), 0);
        // The desktop button stays visible but can't be pressed. The modern one disappears and
        // must come back with the next ShowBtnStandUp.
        if (look == Look::Desktop) {
            EXPECT_TRUE(on(v.BtnStandUp));
            EXPECT_FALSE(v.BtnStandUp->isInteractable());
        } else {
            EXPECT_FALSE(on(v.BtnStandUp));
            v.ShowBtnStandUp();
            EXPECT_TRUE(on(v.BtnStandUp));
        }
    }
}

TEST_F(TableViewsTest, TheModernBalanceShowsAtOnce) {
    auto& v = makeTable(Look::Modern);
    v.UpdateBalance(1234567);
    // The clock is not stepped after UpdateBalance, so a balance that counted up over time would
    // fail here.
    EXPECT_EQ(textOf(v.TxtBalance), "1,234,567");
}

TEST_F(TableViewsTest, SeatClicksCarryTheSeatAndItsKey) {
    auto& v = makeTable(Look::Desktop);
    v.PlayersDict.at(6)->OnClickAvatar();
    const auto data = last<TexasHoldemParamMap>(V::ONCLICK_PLAYER);
    // Listeners cast these entries to exact types: the seat is a std::int32_t and the key a
    // std::string. Changing either type in the view makes such casts throw.
    EXPECT_EQ(std::any_cast<std::int32_t>(data.at("PosOnClient")), 6);
    EXPECT_EQ(std::any_cast<std::string>(data.at("UserKey")), "");
    // Init may run again on a live view. If it added its click handler twice, one click would
    // raise two events.
    v.Init();  // a second Init adds no second handler
    raised.clear();
    v.PlayersDict.at(2)->OnClickAvatar();
    EXPECT_EQ(raised.size(), 1u);
}

}  // namespace
}  // namespace quorva::games::texas::testing
