/*
 * Drives the bottom control bar of the modern dice table and checks what it sends, shows and
 * stores. Each test makes a ModernRoom, sets credit or state, creates the view through bottom(),
 * then presses handlers or dispatches room events. Results are read in three places: t.asked, the
 * list of requests raised; t.user(), the selection shared with other layouts; and the view's texts
 * and tints. Creating the view has effects of its own, so tests that count requests either give
 * credit first or clear t.asked afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dice/DiceEvent.h"
#include "games/dice/layouts/modern/ModernDiceGroupBottomMediator.h"
#include "games/dice/layouts/modern/ModernDiceGroupBottomView.h"
#include "tests/games/dice/modern/ModernTableFixture.h"

namespace quorva::games::dice::testing {
namespace {

using Bottom = ModernDiceGroupBottomView;

Bottom& bottom(ModernRoom& t) {
    return t.screen<Bottom>([](engine::GameObject& o, Bottom& v) {
        v.BtnPlay = &labelledButton(o, "BtnPlay");
        v.BtnPlus = &labelledButton(o, "BtnPlus");
        v.BtnBetPercen10 = &labelledButton(o, "P10");
        v.BtnBetPercen20 = &labelledButton(o, "P20");
        v.BtnBetPercen30 = &labelledButton(o, "P30");
        v.BtnBet = &labelledButton(o, "BtnBet");
        v.BtnMove = &labelledButton(o, "BtnMove");
        // The captions are searched for beneath the buttons, so BtnBet and BtnMove must be
        // assigned before these two lines.
        v.TxtbtnBet = v.BtnBet->gameObject().getComponentInChildren<ui::Text>(true);
        v.TxtbtnMove = v.BtnMove->gameObject().getComponentInChildren<ui::Text>(true);
        v.TxtBalance = &textChild(o, "Balance");
        v.TxtBetBalance = &textChild(o, "Bet");
        v.TxtMoveBalance = &textChild(o, "Move");
        // Two different colours are needed because tests tell the active button (white) from the
        // inactive one (grey) by tint.
        v.WhiteColor = ui::Color::white();
        v.BrownColor = ui::Color::grey();
    });
}

// A box's step as the boxes raise it; only what the controls ask is kept.
void step(ModernRoom& t, std::int32_t box) {
    t.room.Dispatcher().dispatch(DiceEvent::ACTION_STEPBET, box);
    // std::erase removes all equal entries, not just the newest, so a test that wants to see the
    // step request itself has to dispatch the event directly.
    std::erase(t.asked, "stepbet=" + std::to_string(box));
}

TEST(ModernDiceGroupBottom, OpeningAnnouncesTenPercentOrAsksForTheBuyInWithoutCredit) {
    ModernRoom t;
    // 30 is stored first so that a write on opening is visible: without credit it stays 30, with
    // 5000 it becomes 10.
    t.user().BetPercent(30);
    auto& v = bottom(t);
    EXPECT_EQ(t.asked, std::vector<std::string>{"show_buyin"});
    EXPECT_EQ(t.user().BetPercent(), 30);
    // The disabled percent button marks the chosen one. Without credit the bar marks 10 even
    // though the shared value is still 30.
    EXPECT_FALSE(v.BtnBetPercen10->interactable());
    EXPECT_TRUE(v.BtnBetPercen30->interactable());
    EXPECT_EQ(tintOf(v.BtnMove.get()), ui::Color::grey());

    ModernRoom c;
    c.credit(5000);
    c.user().BetPercent(30);
    auto& w = bottom(c);
    EXPECT_TRUE(c.asked.empty());
    EXPECT_EQ(c.user().BetPercent(), 10);
    EXPECT_EQ(w.TxtBalance->text(), "$5,000");
    EXPECT_FALSE(w.BtnPlay->gameObject().activeSelf());
    w.OnClickBetPercen30();
    EXPECT_EQ(c.user().BetPercent(), 30);
    EXPECT_FALSE(w.BtnBetPercen30->interactable());
    EXPECT_TRUE(w.BtnBetPercen10->interactable());
}

TEST(ModernDiceGroupBottom, BetSendsOnlyInStateThreeWithABoxChosen) {
    ModernRoom t;
    t.credit(5000);
    auto& v = bottom(t);
    t.state(3);
    // No box is chosen yet, so the press below sends nothing although state and credit would both
    // allow a bet.
    EXPECT_EQ(t.user().BetOn(), 0);
    v.OnClickBet();
    EXPECT_TRUE(t.asked.empty());
    // In bet mode a box step stores the box and sends the bet (100) at once. The Bet press after
    // it repeats the bet on the same box 7, which gives two entries.
    step(t, 7);
    EXPECT_EQ(t.asked, std::vector<std::string>{"100"});
    EXPECT_EQ(t.user().BetOn(), 7);
    EXPECT_EQ(v.TxtbtnBet->text(), "small");
    v.OnClickBet();
    EXPECT_EQ(t.asked, (std::vector<std::string>{"100", "100"}));
    EXPECT_EQ(tintOf(v.BtnBet.get()), ui::Color::white());
    t.state(4);
    v.OnClickBet();
    EXPECT_EQ(t.asked.size(), 2u);
}

TEST(ModernDiceGroupBottom, MoveRightAfterStateThreeMovesSmallToBigOnlyInStateThree) {
    ModernRoom t;
    t.credit(5000);
    auto& v = bottom(t);
    // State 4 comes first to show that the refused press leaves nothing behind that state 3 would
    // then send.
    t.state(4);
    v.OnClickMove();
    EXPECT_TRUE(t.asked.empty());
    t.state(3);
    v.OnClickMove();
    EXPECT_EQ(t.asked, std::vector<std::string>{"101"});
    // With no boxes picked the move falls back to 7 and 8, captioned "small>big".
    EXPECT_EQ(t.user().MoveFrom(), 7);
    EXPECT_EQ(t.user().MoveTo(), 8);
    EXPECT_EQ(v.TxtbtnMove->text(), "small>big");
    // The tints do not follow the mode flag: after this move the room is still in bet mode while
    // Move is white and Bet is grey.
    EXPECT_TRUE(t.user().IsBetMode());
    EXPECT_EQ(tintOf(v.BtnMove.get()), ui::Color::white());
    EXPECT_EQ(tintOf(v.BtnBet.get()), ui::Color::grey());
}

// Move mode comes from another layout through the room's shared selection.
TEST(ModernDiceGroupBottom, InMoveModeTwoBoxesMakeAMoveAndBetFreesAHeldBox) {
    ModernRoom t;
    t.credit(5000);
    auto& v = bottom(t);
    t.state(3);
    t.user().IsBetMode(false);
    // The first box is held as the source and made unclickable, so it cannot also be picked as the
    // target. Nothing is sent yet, and the caption "2>" shows the open half.
    step(t, 2);
    EXPECT_EQ(t.asked, std::vector<std::string>{"clickable 2=0"});
    EXPECT_EQ(v.TxtbtnMove->text(), "2>");
    step(t, 5);
    // The order matters here: the move is sent first, then box 2 is made clickable again.
    EXPECT_EQ(t.asked, (std::vector<std::string>{"clickable 2=0", "101", "clickable 2=1"}));
    EXPECT_EQ(t.user().MoveFrom(), 2);
    EXPECT_EQ(t.user().MoveTo(), 5);
    EXPECT_EQ(v.TxtbtnMove->text(), "2>5");

    t.asked.clear();
    // Box 4 is now held as a new source. Pressing Bet releases it and returns to bet mode without
    // sending 100, since no box has been chosen for a bet.
    step(t, 4);
    v.OnClickBet();
    EXPECT_EQ(t.asked, (std::vector<std::string>{"clickable 4=0", "clickable 4=1"}));
    EXPECT_TRUE(t.user().IsBetMode());
    EXPECT_EQ(v.TxtbtnBet->text(), "Bet");
    // The next box click bets again.
    step(t, 6);
    EXPECT_EQ(t.asked.back(), "100");
}

// The held box lives with the screen: a switch drops it, the room's
// selection stays, and the next screen starts with no box held.
TEST(ModernDiceGroupBottom, ASwitchWhileAMoveIsBuiltDropsTheHeldBoxOnly) {
    ModernRoom t;
    t.credit(5000);
    auto& v = bottom(t);
    t.state(3);
    t.user().IsBetMode(false);
    t.user().BetPercent(30);
    step(t, 2);
    common::testing::Logged logged;
    t.s.scene.destroyImmediate(v.gameObject());
    EXPECT_TRUE(logged.has(log::Level::Info, "the move from box 2 being built is dropped"));
    // The mode belongs to the room, so it outlives the destroyed view and the next view starts in
    // move mode.
    EXPECT_FALSE(t.user().IsBetMode());
    auto& again = bottom(t);
    t.asked.clear();
    step(t, 3);
    // Box 3 is taken as a new source. Had box 2 still been held, this step would have completed a
    // move from 2 to 3 and sent 101.
    EXPECT_EQ(t.asked, std::vector<std::string>{"clickable 3=0"});
    EXPECT_EQ(again.TxtbtnMove->text(), "3>");
}

TEST(ModernDiceGroupBottom, ACreditOfExactlyZeroTurnsEveryControlIntoTheBuyIn) {
    ModernRoom t;
    auto& v = bottom(t);
    t.state(3);
    // State 3 and a chosen box meet the other conditions for a bet, so the missing credit alone
    // turns the press into a buy-in request.
    t.user().BetOn(7);
    // Drops the buy-in request made on opening, which leaves one entry for each of the seven
    // presses.
    t.asked.clear();
    for (const auto& press : std::vector<std::function<void()>>{
             [&] { v.OnClickBet(); }, [&] { v.OnClickMove(); }, [&] { v.OnClickBetPercen10(); },
             [&] { v.OnClickBetPercen20(); }, [&] { v.OnClickBetPercen30(); },
             [&] { v.BtnPlay->onClick(); }, [&] { v.BtnPlus->onClick(); }}) {
        press();
    }
    EXPECT_EQ(t.asked, std::vector<std::string>(7, "show_buyin"));
    // The presses on 20 and 30 percent ended in the buy-in before they could store their value.
    EXPECT_EQ(t.user().BetPercent(), 10);
}

TEST(ModernDiceGroupBottom, TotalsFollowEveryBetAndMoveAndAskForNothingWithoutCredit) {
    ModernRoom t;
    auto& v = bottom(t);
    t.asked.clear();
    // Changes a copy and hands it back. The totals come from this record, not from the events:
    // Mia's bet of 900 only triggers the redraw, and the text shows 1,500,000.
    DiceUserItem me = *t.user().DiceUserItem();
    me.BetCredit = 1500000;
    me.MoveCredit = 20;
    t.user().DiceUserItem(me);
    t.room.Dispatcher().dispatch(DiceEvent::BET_EVENT, BetItem{"Mia", "u-mia", 5000, 3, 10, 900});
    t.room.Dispatcher().dispatch(DiceEvent::MOVE_EVENT,
                                 MoveItem{"Mia", "u-mia", 5000, 100, 200, 3, 8});
    EXPECT_TRUE(t.asked.empty());
    EXPECT_EQ(v.TxtBetBalance->text(), "$1,500,000");
    EXPECT_EQ(v.TxtMoveBalance->text(), "$20");
    t.state(1);
    EXPECT_EQ(v.TxtBetBalance->text(), "$0");
    EXPECT_EQ(v.TxtbtnMove->text(), "Move");
}

TEST(ModernDiceGroupBottom, TheBalanceIsThePlayerDealersCreditWhenThePlayerDeals) {
    ModernRoom t;
    t.own("me");
    auto& v = bottom(t);
    EXPECT_TRUE(v.BtnPlay->gameObject().activeSelf());
    // Another player deals, so the balance is the user's own credit of 0 and not the dealer's 900.
    // Once the dealer's key is "me", the dealer credit is shown and BtnPlay hides, as it does for
    // a positive balance.
    t.dealers("kai", "Kai", 900, 0);
    EXPECT_EQ(v.TxtBalance->text(), "$0");
    t.dealers("me", "Me", 60000000, 0);
    EXPECT_EQ(v.TxtBalance->text(), "$60,000,000");
    EXPECT_FALSE(v.BtnPlay->gameObject().activeSelf());
}

TEST(ModernDiceGroupBottom, CaptionsOfBoxesAndStepsWithoutANumber) {
    // Zero and negative boxes have no caption, 7 and 8 are words, and other numbers, even 9 beyond
    // the last box, are printed as they are.
    const std::pair<std::int32_t, const char*> rows[] = {{0, ""},      {-1, ""},   {3, "3"},
                                                         {7, "small"}, {8, "big"}, {9, "9"}};
    for (const auto& [box, caption] : rows) {
        EXPECT_EQ(ModernDiceGroupBottomMediator::ConvertBetOn(box), caption) << box;
    }
    ModernRoom t;
    t.credit(5000);
    bottom(t);
    common::testing::Logged logged;
    // Without a payload there is no box to act on: a warning is logged, and the only entry is the
    // step itself, with neither a bet nor a held box.
    t.room.Dispatcher().dispatch("action_stepbet");
    EXPECT_EQ(t.asked, std::vector<std::string>{"stepbet=?"});
    EXPECT_TRUE(logged.has(log::Level::Warning, "action_stepbet"));
}

}  // namespace
}  // namespace quorva::games::dice::testing
