/*
 * Tests the desktop table's eight bet boxes, alone and as a group, against a real dice room.
 * Clicks go in through bet(), and what they ask of the room is read from `asked`; state, dice and
 * stakes go in through the models or as events, and come out as covers, borders and amount texts.
 * Group builds the boxes from a template and then holds the instantiated ones. The later tests
 * make a group after the game has moved on, so it has to draw itself from the room's models
 * instead of from events it missed.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/dice/DiceEvent.h"
#include "games/dice/layouts/desktop/DiceGameView.h"
#include "games/dice/layouts/desktop/DiceItemManagerView.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "tests/games/dice/desktop/DesktopTableFixture.h"

namespace quorva::games::dice::testing {
namespace {

// One box as its template makes it: a button with the amount text first, then
// the "Highlight" and "Border" images.
void boxTree(engine::GameObject& o, DiceItemView& v, int code) {
    // Set before the template is instantiated, so the copy has its code from the start.
    v.DiceCode = code;
    o.addComponent<ui::Image>();
    o.addComponent<ui::Button>();
    o.createChild("Amount").addComponent<ui::Text>();
    o.createChild("Highlight").addComponent<ui::Image>();
    o.createChild("Border").addComponent<ui::Image>();
}

// The group with its eight boxes under it.
struct Group {
    DiceItemManagerView* view = nullptr;
    std::array<DiceItemView*, 8> boxes{};

    // `in` names the room to build under; null means the fixture's own room.
    explicit Group(DesktopRoom& r, common::ModuleContextView* in = nullptr) {
        view = &r.screen<DiceItemManagerView>(
            [](engine::GameObject& o, DiceItemManagerView& g) {
                // The view names its boxes one by one, so this table lets the loop fill them by
                // code: code 3 goes to refs[2], which is DiceItem3.
                engine::Ref<DiceItemView>* refs[] = {&g.DiceItem1, &g.DiceItem2, &g.DiceItem3,
                                                     &g.DiceItem4, &g.DiceItem5, &g.DiceItem6,
                                                     &g.DiceItem7, &g.DiceItem8};
                for (int code = 1; code <= 8; ++code) {
                    auto& child = o.createChild("Box" + std::to_string(code));
                    auto& box = child.addComponent<DiceItemView>();
                    boxTree(child, box, code);
                    *refs[code - 1] = &box;
                }
            },
            in);
        // The boxes wired above belong to the template. The tests need the instantiated ones, so
        // these are asked of the made view.
        for (int code = 1; code <= 8; ++code) {
            boxes[code - 1] = view->getDiceItemView(code);
        }
    }
    DiceItemView& box(int code) { return *boxes[code - 1]; }
    bool covered(int code) { return box(code).cover()->color() == DiceItemView::COVER_ON; }
    bool bordered(int code) { return box(code).border()->color() == DiceItemView::BORDER_ON; }
    std::string amount(int code) {
        return box(code).diceButton()->gameObject().getComponentInChildren<ui::Text>(true)->text();
    }
    // Codes come out in ascending order, which the expected lists rely on.
    std::vector<int> coveredBoxes() {
        std::vector<int> out;
        for (int code = 1; code <= 8; ++code) {
            if (covered(code)) {
                out.push_back(code);
            }
        }
        return out;
    }
};

TEST(DiceItemView, ABetModeClickBetsAtOnceAndNoCreditAsksForTheBuyIn) {
    DesktopRoom t;
    t.credit(5000);
    t.user().BetPercent(20);
    Group g(t);
    t.asked.clear();
    g.box(4).bet();
    EXPECT_EQ(t.user().BetOn(), 4);
    EXPECT_EQ(t.asked, std::vector<std::string>{"100"});
    t.asked.clear();
    // With no credit the click on box 6 asks for the buy-in instead of betting, and the choice
    // stays at 4.
    t.credit(0);
    g.box(6).bet();
    EXPECT_EQ(t.asked, std::vector<std::string>{"show_buyin"});
    EXPECT_EQ(t.user().BetOn(), 4);
}

TEST(DiceItemView, AMovePicksTheSourceNotClickableUntilTheTargetSendsOrBetModeFreesIt) {
    DesktopRoom t;
    t.credit(5000);
    Group g(t);
    auto& u = t.user();
    u.IsBetMode(false);
    t.asked.clear();
    g.box(3).bet();
    EXPECT_EQ(u.MoveFrom(), 3);
    // A target of 0 means that none has been picked yet.
    EXPECT_EQ(u.MoveTo(), 0);
    EXPECT_FALSE(g.box(3).diceButton()->interactable());
    g.box(5).bet();
    // The room's move command runs before the test hears the second box.
    EXPECT_EQ(t.asked, (std::vector<std::string>{"action_move=3", "101", "action_move=5"}));
    EXPECT_TRUE(g.box(3).diceButton()->interactable());
    // Leaving mid-selection frees the source and restores the previous pair.
    g.box(2).bet();
    EXPECT_FALSE(g.box(2).diceButton()->interactable());
    t.room.Dispatcher().dispatch(DiceEvent::ACTION_SWITCH_BET_MOVE_MODE);
    EXPECT_TRUE(u.IsBetMode());
    EXPECT_TRUE(g.box(2).diceButton()->interactable());
    // The pair 3 and 5 comes from the completed move; the half-made one from box 2 is dropped.
    EXPECT_EQ(u.MoveFrom(), 3);
    EXPECT_EQ(u.MoveTo(), 5);
}

TEST(DiceItemManagerView, CoversFollowTheStateAndBordersOnlyTheOwnStakes) {
    DesktopRoom t;
    t.own("me");
    Group g(t);
    // The sum is 10, which counts as Small, box 7. State 5 covers the first die's box alone; state
    // 8 covers all the results, and the two 2s share one cover.
    t.dice(2, 2, 6);
    t.state(5);
    EXPECT_EQ(g.coveredBoxes(), std::vector<int>{2});
    t.state(8);
    EXPECT_EQ(g.coveredBoxes(), (std::vector<int>{2, 6, 7}));
    auto& d = t.room.Dispatcher();
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"Me", "me", 5000, 4, 10, 500});
    // The move goes from box 4 to box 8, and it is the target that gains a border. Mia's bet below
    // has another user key, so box 7 stays without one.
    d.dispatch(DiceEvent::MOVE_EVENT, MoveItem{"Me", "me", 5000, 100, 200, 4, 8});
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"Mia", "u-mia", 5000, 7, 10, 900});
    // The amount text follows the item model, so the stake is put there as well.
    t.model<IDiceItemModel>()->Update(7, 900);
    EXPECT_TRUE(g.bordered(4));
    EXPECT_TRUE(g.bordered(8));
    EXPECT_FALSE(g.bordered(7));
    EXPECT_EQ(g.amount(7), "$900");
    // A new betting round wipes both the covers and the borders.
    t.state(3);
    EXPECT_TRUE(g.coveredBoxes().empty());
    for (int code = 1; code <= 8; ++code) {
        EXPECT_FALSE(g.bordered(code)) << code;
    }
    // 1, 1, 1 sums to 3 and 6, 6, 6 to 18: still Small or Big.
    t.dice(1, 1, 1);
    t.state(1);
    EXPECT_EQ(g.coveredBoxes(), (std::vector<int>{1, 7}));
}

// The server's announcement of a bet (160) or a move (161) by `user`.
constexpr const char* kMe = R"({"UserKey": "me", "UserName": "Me", "Credit": 4000})";
void announce(common::ModuleContextView& room, std::uint8_t code, const std::string& what,
              const char* user = kMe) {
    const std::string dealer = R"({"Credit": 900})";
    // The bet text goes under 103 and the move text under 104; a code other than 160 is sent as a
    // move. The same dealer text fills both 112 and 113.
    const common::testing::Texts table = {
        {112, dealer},
        {113, dealer},
        {static_cast<std::uint8_t>(code == 160 ? 103 : 104), what},
        {115, user}};
    room.Dispatcher().dispatch(std::int32_t{code}, common::testing::textPushed(code, table));
}

TEST(DiceItemManagerView, AGroupMadeMidGameShowsThisRoomsOwnBetsAndMoveTargetsOnly) {
    DesktopRoom t("D1");
    t.own("me");
    auto history = t.model<IDiceBetMoveHistoryModel>();
    // The room's handlers fill the list the group reads.
    announce(t.room, 160, R"({"UserKey": "me", "BetOn": 4, "Amount": 500})");
    announce(t.room, 161, R"({"UserKey": "me", "MoveFrom": 3, "MoveTo": 8, "Amount": 200})");
    ASSERT_EQ(history->BetList().size(), 1u);
    ASSERT_EQ(history->MoveList().size(), 1u);
    // Both announcements came before the group existed, so these borders can come only from the
    // history lists.
    Group g(t);
    EXPECT_TRUE(g.bordered(4));
    EXPECT_TRUE(g.bordered(8));
    // Box 3 was the source of the move, and a source gets no border.
    EXPECT_FALSE(g.bordered(3));
    // A second dice room has its own, empty list.
    auto& second = t.makeRoom<DiceContextView>(common::testing::roomItem("D2", 4));
    EXPECT_NE(t.get<IDiceBetMoveHistoryModel>(second), history);
    EXPECT_TRUE(t.get<IDiceBetMoveHistoryModel>(second)->BetList().empty());
    Group other(t, &second);
    for (int code = 1; code <= 8; ++code) {
        EXPECT_FALSE(other.bordered(code)) << code;
    }
}

// A view switch destroys the old screens at the frame's end and makes the new
// ones later: the game goes on meanwhile, and the new screens draw the models.
TEST(DiceItemManagerView, EventsWhileTheScreensAreReplacedLeaveTheNewOnesDrawnFromTheModels) {
    DesktopRoom t;
    t.own("me");
    t.credit(5000);
    // Wires just the parts this test reads. It returns a pointer so that `old` can later be
    // pointed at the new screen.
    auto table = [&t] {
        return &t.screen<DiceGameView>([](engine::GameObject& o, DiceGameView& v) {
            v.dealButton = &labelledButton(o, "Deal");
            v.betButton = &labelledButton(o, "Bet");
            v.CenterMessageText = &o.createChild("Line").addComponent<ui::Text>();
        });
    };
    auto* old = table();
    auto group = std::make_unique<Group>(t);
    t.state(3);
    auto& d = t.room.Dispatcher();
    // One round of play: the player's 500 on `box`, Mia's 900 on box 6, an error event without
    // data, then the dice and the state.
    auto game = [&](int box, std::int32_t state) {
        announce(t.room, 160,
                 R"({"UserKey": "me", "BetOn": )" + std::to_string(box) + R"(, "Amount": 500})");
        announce(t.room, 160, R"({"UserKey": "u-mia", "BetOn": 6, "Amount": 900})",
                 R"({"UserKey": "u-mia", "UserName": "Mia", "Credit": 5000})");
        d.dispatch(ioc::EventKeyView("error_message"));
        t.dice(2, 2, 6);
        t.state(state);
    };
    // The objects live until the frame ends, so the first round still reaches the old screens
    // while they are waiting to be destroyed.
    t.s.scene.destroy(old->gameObject());
    t.s.scene.destroy(group->view->gameObject());
    game(4, 5);
    t.s.frame();
    // The group's pointers lead to destroyed boxes after that frame, so it is dropped before it
    // can be used again.
    group.reset();
    // No screens at all for a moment.
    game(5, 8);
    old = table();
    Group fresh(t);
    EXPECT_EQ(old->CenterMessageText->text(), "Draw Done: 2 2 6 Small");
    EXPECT_FALSE(old->dealButton->gameObject().activeSelf());
    // The bets announced on boxes 4 and 5 do not touch the player's own choice, which is still the
    // initial 8.
    EXPECT_EQ(labelOf(old->betButton.get()), "Bet 8");
    EXPECT_EQ(fresh.coveredBoxes(), (std::vector<int>{2, 6, 7}));
    EXPECT_TRUE(fresh.bordered(4));
    EXPECT_TRUE(fresh.bordered(5));
    EXPECT_FALSE(fresh.bordered(6));
    EXPECT_EQ(fresh.amount(4), "$500");
    // Mia's 900 arrived in both rounds, 1800 together, while boxes 4 and 5 each got one bet of
    // 500.
    EXPECT_EQ(fresh.amount(6), "$1800");
}

TEST(DiceItemView, ABoxTheSnapshotDidNotAddShowsNoAmountUntilItsFirstUpdate) {
    // `false` leaves out the room's eight items, so box 5 has no record to draw from.
    DesktopRoom t("D1", false);
    t.credit(5000);
    auto& box =
        t.screen<DiceItemView>([](engine::GameObject& o, DiceItemView& v) { boxTree(o, v, 5); });
    auto text = [&] {
        return box.diceButton()->gameObject().getComponentInChildren<ui::Text>(true)->text();
    };
    EXPECT_EQ(text(), "");
    t.asked.clear();
    box.bet();
    // A missing record does not stop the box from betting.
    EXPECT_EQ(t.asked, std::vector<std::string>{"100"});
    t.model<IDiceItemModel>()->Add(std::make_shared<DiceItem>(DiceItem{std::nullopt, 5, 0}));
    t.model<IDiceItemModel>()->Update(5, 1200);
    EXPECT_EQ(text(), "$1200");
}

}  // namespace
}  // namespace quorva::games::dice::testing
