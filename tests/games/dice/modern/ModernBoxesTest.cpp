/*
 * Checks the eight box views of the modern dice table: amount text, yellow border, win light and
 * click. Boxes creates all eight in a room, and its helpers turn their look into lists of codes,
 * so one comparison also proves that the other boxes stayed plain. Amounts arrive through
 * IDiceItemModel, while borders come from bet and move events or from the room's history. A box
 * reads the model and the history when it is created and follows events afterwards, so several
 * tests fill the room before making the boxes and others after.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/dice/DiceEvent.h"
#include "games/dice/layouts/modern/ModernDiceItemView.h"
#include "games/dice/models/IDiceBetMoveHistoryModel.h"
#include "tests/games/dice/DiceRoomFixture.h"
#include "tests/games/dice/modern/ModernTableFixture.h"

namespace quorva::games::dice::testing {
namespace {

// A box as the template leaves it: a button on an image (the border), the
// "MoneyBet" text and the "Light" image found by name.
void boxTree(engine::GameObject& o, ModernDiceItemView& v, int code) {
    // The code ties a view to its record and to its own notices, so each box in a room needs a
    // different one.
    v.diceCode = code;
    o.addComponent<ui::Image>();
    o.addComponent<ui::Button>();
    textChild(o, "MoneyBet");
    // The light starts switched off, so lit() reports only boxes that turned it on themselves.
    imageChild(o, "Light").gameObject().setActive(false);
}

// Codes run from 1 to 8 and are stored at index code - 1: 1 to 6 are the die faces, 7 is small and
// 8 is big. The pointers do not own the views, so a Boxes must not be used after its room is gone.
// Passing a context makes the boxes in that room instead of the fixture's own.
struct Boxes {
    std::array<ModernDiceItemView*, 8> views{};
    explicit Boxes(ModernRoom& r, common::ModuleContextView* in = nullptr) {
        for (int code = 1; code <= 8; ++code) {
            views[code - 1] = &r.screen<ModernDiceItemView>(
                [code](engine::GameObject& o, ModernDiceItemView& v) { boxTree(o, v, code); }, in);
        }
    }
    ModernDiceItemView& box(int code) { return *views[code - 1]; }
    std::string amount(int code) { return box(code).TxtMoneyBet->text(); }
    bool yellow(int code) { return box(code).BoderDice->color() == box(code).ColorYellow; }
    std::vector<int> lit() {
        std::vector<int> out;
        for (int code = 1; code <= 8; ++code) {
            if (box(code).HighLightWin->gameObject().activeSelf()) {
                out.push_back(code);
            }
        }
        return out;
    }
    // Returns codes in ascending order, so expected lists must be sorted as well.
    std::vector<int> bordered() {
        std::vector<int> out;
        for (int code = 1; code <= 8; ++code) {
            if (yellow(code)) {
                out.push_back(code);
            }
        }
        return out;
    }
};

TEST(ModernDiceItemView, AmountsShowWithSeparatorsAndZeroAsEmpty) {
    struct Row {
        std::int64_t amount;
        const char* shown;
    };
    for (const Row row : {Row{0, ""}, Row{150000, "$150,000"}, Row{-20, "$-20"}}) {
        ModernRoom t;
        // Box 3 gets its amount before the views exist and box 4 after, which covers both the read
        // at creation and the update event. A negative amount keeps its sign behind the currency
        // sign.
        t.model<IDiceItemModel>()->Update(3, row.amount);
        Boxes at(t);
        EXPECT_EQ(at.amount(3), row.shown) << row.amount << " at creation";
        t.model<IDiceItemModel>()->Update(4, row.amount);
        EXPECT_EQ(at.amount(4), row.shown) << row.amount << " by its update";
    }
}

TEST(ModernDiceItemView, AClickStepsWithCreditAndAsksForTheBuyInWithout) {
    ModernRoom t;
    Boxes b(t);
    // Creating the boxes or setting credit may leave entries, so the list is emptied before each
    // click that is checked.
    t.asked.clear();
    b.box(3).button()->onClick();
    EXPECT_EQ(t.asked, std::vector<std::string>{"show_buyin"});
    t.credit(5000);
    t.asked.clear();
    b.box(3).button()->onClick();
    // The box only announces the step and sends no bet itself. Turning a step into a bet or move
    // is the work of the bottom controls.
    EXPECT_EQ(t.asked, std::vector<std::string>{"stepbet=3"});
}

TEST(ModernDiceItemView, OnlyTheOwnBetsAndMoveTargetsTurnYellow) {
    ModernRoom t;
    t.own("me");
    Boxes b(t);
    auto& d = t.room.Dispatcher();
    // Ownership is decided by the user key: "u-mia" is not "me", so box 3 shows the amount of 900
    // but keeps its plain border.
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"Mia", "u-mia", 5000, 3, 10, 900});
    t.model<IDiceItemModel>()->Update(3, 900);
    EXPECT_TRUE(b.bordered().empty());
    EXPECT_EQ(b.amount(3), "$900");
    d.dispatch(DiceEvent::BET_EVENT, BetItem{"Me", "me", 5000, 3, 10, 500});
    // A move from 2 to 5 marks only the target, so box 2 is absent from the list below.
    d.dispatch(DiceEvent::MOVE_EVENT, MoveItem{"Me", "me", 5000, 100, 200, 2, 5});
    EXPECT_EQ(b.bordered(), (std::vector<int>{3, 5}));
}

TEST(ModernDiceItemView, TheDrawsEndLightsEachFaceAndSmallOrBigButNotForATripleEdge) {
    struct Row {
        std::array<int, 3> dice;
        std::vector<int> lit;
    };
    // 1+1+1 = 3 lights only its face, 2+2+2 = 6 also lights small (7), and 4+5+6 = 15 also lights
    // big (8). A repeated face appears once because each box has a single light.
    for (const auto& row :
         {Row{{1, 1, 1}, {1}}, Row{{2, 2, 2}, {2, 7}}, Row{{4, 5, 6}, {4, 5, 6, 8}}}) {
        ModernRoom t;
        Boxes b(t);
        t.dice(row.dice[0], row.dice[1], row.dice[2]);
        // The dice are already known in state 7, yet nothing may light before state 8. State 9
        // then leaves the lights as they are.
        t.state(7);
        EXPECT_TRUE(b.lit().empty());
        t.state(8);
        EXPECT_EQ(b.lit(), row.lit) << row.dice[0] << row.dice[1] << row.dice[2];
        t.state(9);
        EXPECT_EQ(b.lit(), row.lit);
    }
}

// The boxes clear what they show; the room's records keep what the server set.
TEST(ModernDiceItemView, StatesOneAndThreeClearTheBoxesButNotTheRoomsRecords) {
    for (int state : {1, 3}) {
        ModernRoom t;
        t.own("me");
        Boxes b(t);
        t.model<IDiceItemModel>()->Update(6, 700);
        t.room.Dispatcher().dispatch(DiceEvent::BET_EVENT, BetItem{"Me", "me", 5000, 6, 10, 700});
        // 6+6+5 = 17 is big, so boxes 5, 6 and 8 are lit. Box 6 also has an amount and a border,
        // which gives the next state all three things to clear.
        t.dice(6, 6, 5);
        t.state(8);
        // Stops here if nothing was lit, because the empty lists expected below would then prove
        // nothing.
        ASSERT_EQ(b.lit(), (std::vector<int>{5, 6, 8}));
        t.state(state);
        EXPECT_TRUE(b.lit().empty()) << state;
        EXPECT_TRUE(b.bordered().empty()) << state;
        EXPECT_EQ(b.amount(6), "") << state;
        EXPECT_EQ(t.model<IDiceItemModel>()->DiceItem(6)->Amount, 700) << state;
    }
}

TEST(ModernDiceItemView, TheNoticesOfBoxFiveReachBoxFiveOnly) {
    ModernRoom t;
    Boxes b(t);
    // The box number is part of the event name, so each box listens on a channel of its own and
    // needs no filter on the payload.
    t.room.Dispatcher().dispatch("event_chec_interatable_dice_view_5", false);
    for (int code = 1; code <= 8; ++code) {
        EXPECT_EQ(b.box(code).button()->interactable(), code != 5) << code;
    }
    // A notice without a flag changes nothing.
    t.room.Dispatcher().dispatch("event_chec_interatable_dice_view_5");
    // The box was disabled before the notice without a flag, so a missing flag read as true would
    // show up here.
    EXPECT_FALSE(b.box(5).button()->interactable());
    t.room.Dispatcher().dispatch("event_chec_interatable_dice_view_5", true);
    EXPECT_TRUE(b.box(5).button()->interactable());
    // The per-box notice of a stake of one's own, too, reaches its box only.
    t.room.Dispatcher().dispatch("show_check_betme_view5");
    EXPECT_EQ(b.bordered(), std::vector<int>{5});
}

// The room's own history: a box made mid-game shows this room's stakes, and
// a second room starts plain.
TEST(ModernDiceItemView, ABoxMadeMidGameShowsThisRoomsOwnStakesOnly) {
    ModernRoom t("D1");
    t.own("me");
    // The history is filled before the boxes exist, so no event can reach them and the borders
    // must come from the stored bet on 4 and the stored move to 8.
    auto history = t.model<IDiceBetMoveHistoryModel>();
    history->AddBet(std::make_shared<BetItem>(BetItem{"Me", "me", 5000, 4, 10, 500}));
    history->AddMove(std::make_shared<MoveItem>(MoveItem{"Me", "me", 5000, 100, 200, 3, 8}));
    t.model<IDiceItemModel>()->Update(4, 500);
    Boxes b(t);
    EXPECT_EQ(b.bordered(), (std::vector<int>{4, 8}));
    EXPECT_EQ(b.amount(4), "$500");
    auto& second = t.makeRoom<DiceContextView>(common::testing::roomItem("D2", 4));
    // The second room needs its own records. They start at amount 0, so a 500 on box 4 could only
    // have leaked from the first room.
    for (std::uint8_t code = 1; code <= 8; ++code) {
        t.get<IDiceItemModel>(second)->Add(
            std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
    }
    Boxes other(t, &second);
    EXPECT_TRUE(other.bordered().empty());
    EXPECT_EQ(other.amount(4), "");
}

TEST(ModernDiceItemView, ABoxTheSnapshotDidNotAddTakesItsRecordFromItsFirstUpdate) {
    // The false flag leaves the model without box records, which is why the box logs a warning at
    // creation and shows an empty amount.
    ModernRoom t("D1", false);
    common::testing::Logged logged;
    auto& box = t.screen<ModernDiceItemView>(
        [](engine::GameObject& o, ModernDiceItemView& v) { boxTree(o, v, 5); });
    EXPECT_TRUE(logged.has(log::Level::Warning, "holds no box 5"));
    EXPECT_EQ(box.TxtMoneyBet->text(), "");
    betOnABoxTheSnapshotLeftOut(t.room, 5, 300);
    EXPECT_EQ(box.TxtMoneyBet->text(), "$300");
    ASSERT_NE(t.model<IDiceItemModel>()->DiceItem(5), nullptr);
    // Compares pointers, not values: the box must hold the model's own record, since a copy would
    // miss later changes made to it.
    EXPECT_EQ(box.diceItem.get(), t.model<IDiceItemModel>()->DiceItem(5).get());
}

}  // namespace
}  // namespace quorva::games::dice::testing
