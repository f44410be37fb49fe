/*
 * Tests the desktop table view: its centre line, its buttons' labels and tints, its totals and the
 * requests its clicks send. Each test builds the view in a dice room, changes the models or
 * dispatches an event, and then reads the widgets back. The first test sets the models before the
 * view exists, which checks the drawing done on registration; the others mostly change things
 * afterwards and check that the view follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dice/DiceEvent.h"
#include "games/dice/layouts/desktop/DiceGameView.h"
#include "games/dice/models/IDiceMessageModel.h"
#include "tests/games/dice/desktop/DesktopTableFixture.h"

namespace quorva::games::dice::testing {
namespace {

// The table view with every reference it names.
DiceGameView& table(DesktopRoom& r) {
    // The references are wired on the template, and the made copy is returned with its own widgets
    // behind them.
    return r.screen<DiceGameView>([](engine::GameObject& o, DiceGameView& v) {
        v.dealButton = &labelledButton(o, "Deal");
        v.buyinButton = &labelledButton(o, "BuyIn");
        v.moveButton = &labelledButton(o, "Move");
        v.betButton = &labelledButton(o, "Bet");
        v.betPercent10Button = &labelledButton(o, "P10");
        v.betPercent20Button = &labelledButton(o, "P20");
        v.betPercent30Button = &labelledButton(o, "P30");
        for (auto* t :
             {&v.DiceUserCreditText, &v.CenterMessageText, &v.TotalMoveText, &v.TotalBetText}) {
            *t = &o.createChild("Text").addComponent<ui::Text>();
        }
    });
}

std::string line(const DiceGameView& v) {
    return v.CenterMessageText->text();
}

bool dealShown(const DiceGameView& v) {
    return v.dealButton->gameObject().activeSelf();
}

TEST(DiceGameView, RegistrationAndTheStateTableDrawTheLineAndTheDealButton) {
    struct Row {
        std::int32_t state;
        int a, b, c;
        std::string line;
        bool deal;
    };
    // The last five rows pin down the split by sum: 4+3+3 is 10 and Small, 5+5+1 is 11 and Big.
    // Triples follow the same split, 3 being Small and 18 Big. The deal button shows in state 1
    // alone.
    const Row rows[] = {
        {1, 0, 0, 0, "Click Deal", true},
        {4, 0, 0, 0, "Stop Betting", false},
        {3, 0, 0, 0, "Place Your Bet", false},
        {5, 3, 0, 0, "Draw1 :: 3", false},
        {6, 3, 5, 0, "Draw2 :: 5", false},
        {7, 3, 5, 2, "Draw3 :: 2", false},
        {8, 1, 2, 3, "Draw Done: 1 2 3 Small", false},
        {8, 6, 6, 6, "Draw Done: 6 6 6 Big", false},
        {8, 1, 1, 1, "Draw Done: 1 1 1 Small", false},
        {8, 5, 5, 1, "Draw Done: 5 5 1 Big", false},
        {8, 4, 3, 3, "Draw Done: 4 3 3 Small", false},
    };
    for (const Row& r : rows) {
        // A new room for each row, with dice and state set before the view is made, so no earlier
        // row can leave its line behind.
        DesktopRoom t;
        t.dice(r.a, r.b, r.c);
        t.state(r.state);
        auto& v = table(t);
        EXPECT_EQ(line(v), r.line) << r.state;
        EXPECT_EQ(dealShown(v), r.deal) << r.state;
    }
    // Later changes: an unnamed state keeps the line and still hides the deal.
    DesktopRoom t;
    t.state(1);
    auto& v = table(t);
    t.state(42);
    EXPECT_EQ(line(v), "Click Deal");
    EXPECT_FALSE(dealShown(v));
    t.model<IDiceMessageModel>()->AddAll(DiceActivityItemData(1, "row"));
    // Opening the bets also empties the activity list, so the row added above is gone.
    t.state(3);
    EXPECT_TRUE(t.model<IDiceMessageModel>()->AllList().empty());
}

TEST(DiceGameView, TheSelectionPercentsAndTotalsFollowTheUserModel) {
    DesktopRoom t;
    auto& v = table(t);
    auto& u = t.user();
    // These labels come from the user model's initial choice, before anything is clicked.
    EXPECT_EQ(labelOf(v.betButton.get()), "Bet 8");
    EXPECT_EQ(labelOf(v.moveButton.get()), "Move 7 > 8");
    EXPECT_EQ(tintOf(v.betButton.get()), ui::Color::white());
    EXPECT_EQ(tintOf(v.moveButton.get()), ui::Color::black());
    EXPECT_EQ(tintOf(v.betPercent10Button.get()), ui::Color::white());
    u.MoveFrom(3);
    // A target of 0 stands for no choice yet and is drawn as a question mark.
    u.MoveTo(0);
    u.IsBetMode(false);
    EXPECT_EQ(labelOf(v.moveButton.get()), "Move 3 > ?");
    EXPECT_EQ(tintOf(v.betButton.get()), ui::Color::black());
    EXPECT_EQ(tintOf(v.moveButton.get()), ui::Color::white());
    v.betPercentClick20();
    EXPECT_EQ(u.BetPercent(), 20);
    EXPECT_EQ(tintOf(v.betPercent20Button.get()), ui::Color::white());
    EXPECT_EQ(tintOf(v.betPercent10Button.get()), ui::Color::black());
    // 100 matches none of the three buttons, so none is lit.
    u.BetPercent(100);
    for (const auto* b : {&v.betPercent10Button, &v.betPercent20Button, &v.betPercent30Button}) {
        EXPECT_EQ(tintOf(b->get()), ui::Color::black());
    }
    // The totals move on a local-item change, not on the account's update.
    DiceUserItem me = *u.DiceUserItem();
    me.Credit = 5000;
    me.BetCredit = 700;
    me.MoveCredit = 300;
    u.DiceUserItem(me);
    EXPECT_EQ(v.DiceUserCreditText->text(), "5000");
    EXPECT_EQ(v.TotalBetText->text(), "Bet: $0");
    // Any local choice would do here: the change makes the view redraw its totals, which pick up
    // the 700 and 300 stored earlier.
    u.BetOn(4);
    EXPECT_EQ(v.TotalBetText->text(), "Bet: $700");
    EXPECT_EQ(v.TotalMoveText->text(), "Move: $300");
}

TEST(DiceGameView, NarratesBetsMovesWinsAndErrorsInPlainDigits) {
    DesktopRoom t;
    auto& v = table(t);
    auto& d = t.room.Dispatcher();
    // The tags in the name must appear as typed, which is why rich text has to be off.
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"<b>Mia</b>", "u-mia", 5000, 7, 10, 500});
    EXPECT_EQ(line(v), "<b>Mia</b> ($5000) bet $500  on dice  7");
    EXPECT_FALSE(v.CenterMessageText->richText());
    d.dispatch(DiceEvent::MOVE_EVENT, MoveItem{"Zed", "u-zed", -20, 100, 1000000, 3, 5});
    EXPECT_EQ(line(v), "Zed ($-20) Move $1000000  from  3 to 5");
    // Three wins in a row; each replaces the line, so the last one, 1000000, is what remains.
    for (std::int64_t total : {10, -250, 1000000}) {
        d.dispatch(DiceEvent::EVENT_USER_WIN, WinItem{"A", "a", 0, total, 0, 0, 0, total});
    }
    EXPECT_EQ(line(v), "BetWin: $1000000 MoveWin: $0 DealWin $0 TotalWin: $1000000");
    d.dispatch(DiceEvent::ERROR_MESSAGE, std::string("Number of bet Limited"));
    EXPECT_EQ(line(v), "Number of bet Limited");
    // An error event without data clears the line.
    d.dispatch(ioc::EventKeyView("error_message"));
    EXPECT_EQ(line(v), "");
}

TEST(DiceGameView, TheActiveModesButtonSendsTheOtherSwitchesAndMoveNeedsAPair) {
    DesktopRoom t;
    auto& v = table(t);
    auto& u = t.user();
    // The room starts in bet mode, so the bet click sends the bet while the move click asks for a
    // switch.
    v.betClick();
    v.moveClick();
    v.dealClick();
    v.buyInClick();
    EXPECT_EQ(t.asked, (std::vector<std::string>{"100", "switch", "102", "show_buyin"}));
    t.asked.clear();
    // Set outright, so the clicks below start in move mode whatever the switch above did.
    u.IsBetMode(false);
    v.moveClick();
    // Without a target the next move click asks for nothing, which is why "101" is noted once.
    u.MoveTo(0);
    v.moveClick();
    v.betClick();
    EXPECT_EQ(t.asked, (std::vector<std::string>{"101", "switch"}));
}

}  // namespace
}  // namespace quorva::games::dice::testing
