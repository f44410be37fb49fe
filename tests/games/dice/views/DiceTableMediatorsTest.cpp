/*
 * Checks how the dice table's mediators turn presses on its screens into requests to the room's
 * context. Table installs the mediations, makes a dice room, and listens on the room's dispatcher,
 * noting what is asked as short strings in order. A test sets the models first, then makes a
 * screen under the room so that its mediator registers, clears the notes, presses, and compares.
 * The outcome depends on the game state, the credit, the room mode and the table setting held in
 * the models.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/rooms/RoomCommand.h"
#include "games/dice/DiceContextView.h"
#include "games/dice/models/IDiceItemModel.h"
#include "games/dice/models/IDiceSettingModel.h"
#include "games/dice/models/IDiceStateModel.h"
#include "games/dice/models/IDiceUserModel.h"
#include "games/dice/views/DiceViewsInstall.h"
#include "games/dice/views/MobileDiceGame/MobileDiceGameView.h"
#include "games/dice/views/MobileDiceGroupBottom/MobileDiceGroupBottomView.h"
#include "games/dice/views/MobileDiceItem/MobileDiceItemView.h"
#include "platform/engine/IRandom.h"
#include "tests/common/rooms/RoomsFixture.h"
#include "tests/games/dice/DiceRoomFixture.h"

namespace quorva::games::dice {
namespace {

using common::testing::roomItem;

// Always the same box.
struct Fixed : engine::IRandom {
    int box = 6;
    // The int overload ignores its bounds and gives back box, so a random pick can be predicted;
    // the float one gives its lower bound.
    float range(float min, float) override { return min; }
    int range(int, int) override { return box; }
};

// A dice room with the phone table's mediations; what its screens ask of the
// context is noted ("100", "101", "102", "show_buyin=credit", "prefab_add=name").
struct Table : common::testing::Rooms {
    // The comma expression installs the mediations while members are being initialised. It has to
    // stay above room, so that they exist before the room and its screens are made.
    bool installed = (InstallDiceViews(*s.setup), true);
    common::ModuleContextView& room = makeRoom<DiceContextView>(roomItem("D1", 4));
    std::vector<std::string> asked;

    // `boxes` false leaves the boxes to the snapshot.
    explicit Table(std::uint8_t roomMode = 0, bool boxes = true) {
        auto item = roomItem("D1", 4);
        item.RoomMode = roomMode;
        // The room was made with the default mode, so its room item is bound anew with the mode
        // the test wants, before any screen reads it.
        common::rebindRoomItem(room.Context()->injector(), item);
        room.Context()->injector().bindValue<engine::IRandom>(std::make_shared<Fixed>());
        auto& d = room.Dispatcher();
        for (int code : {100, 101, 102}) {
            d.addListener(code, [this, code] { asked.push_back(std::to_string(code)); });
        }
        d.addListener("show_buyin", [this](const ioc::Event& e) {
            const auto* credit = e.dataAs<std::optional<std::int64_t>>();
            // A request without a credit is noted as -1, which keeps it apart from a real credit
            // of 0.
            asked.push_back("show_buyin=" + std::to_string(credit && *credit ? **credit : -1));
        });
        d.addListener("prefab_add", [this](const ioc::Event& e) {
            if (const auto* name = e.dataAs<std::string>()) {
                asked.push_back("prefab_add=" + *name);
            }
        });
        // With boxes false the condition fails at once and the item model stays empty.
        for (std::uint8_t code = 1; code <= 8 && boxes; ++code) {
            model<IDiceItemModel>()->Add(
                std::make_shared<DiceItem>(DiceItem{std::nullopt, code, 0}));
        }
    }
    template <class T>
    std::shared_ptr<T> model() {
        return get<T>(room);
    }
    void credit(std::int64_t c) { model<IDiceUserModel>()->UpdateCredit(c); }
    // A screen made from a template under the room, so its mediator registers.
    template <class V>
    V& screen(const std::function<void(V&)>& set = {}) {
        // The set function works on the template, so values such as diceCode are already there
        // when the copy is made and its mediator registers. The copy goes under the room's object,
        // which is how it finds this room's context.
        auto tmpl = engine::GameObject::makeTemplate("Screen");
        auto& v = tmpl->addComponent<V>();
        if (set) {
            set(v);
        }
        auto& made = s.scene.instantiate(*tmpl, &room.gameObject());
        s.frame();
        return *made.getComponent<V>();
    }
};

TEST(MobileDiceItemMediator, ADoubleTapBetsWithCreditAndOpensTheBuyInOrRegistrationWithout) {
    struct Row {
        std::uint8_t mode;
        std::int64_t credit;
        std::vector<std::string> asked;
    };
    const Row rows[] = {
        {0, 5000, {"100"}},
        {0, 0, {"show_buyin=0"}},
        {1, 0, {"prefab_add=TourUserRegisterPrefab"}},
    };
    for (const Row& r : rows) {
        Table t(r.mode);
        t.credit(r.credit);
        auto& big = t.screen<MobileDiceItemView>([](MobileDiceItemView& v) { v.diceCode = 8; });
        // Drops whatever was noted while the screen was being made, so only the taps count.
        t.asked.clear();
        // Two touches 0.5 s apart make the double tap; the second argument is the time of the
        // touch.
        big.touchDown({0, 0}, 1.0f);
        big.touchUp();
        big.touchDown({0, 0}, 1.5f);
        big.touchUp();
        EXPECT_EQ(t.asked, r.asked) << int(r.mode) << "/" << r.credit;
        // The chosen box is checked only where a bet was really asked for.
        if (r.credit > 0) {
            EXPECT_EQ(t.model<IDiceUserModel>()->BetOn(), 8);
        }
    }
}

// A box the table's snapshot left out shows another player's stake from the
// first bet on it, and keeps that record for the resets.
TEST(MobileDiceItemMediator, ABoxTheSnapshotLeftOutShowsTheFirstBetOnIt) {
    Table t(0, false);
    auto& five = t.screen<MobileDiceItemView>([](MobileDiceItemView& v) {
        v.diceCode = 5;
        // TxtMoneyBet is not assigned by the test: the view has to find it through a child of this
        // name, which the assertion below confirms.
        v.gameObject().createChild("MoneyBet").addComponent<ui::Text>();
    });
    ASSERT_NE(five.TxtMoneyBet.get(), nullptr);
    EXPECT_EQ(five.TxtMoneyBet->text(), "");
    testing::betOnABoxTheSnapshotLeftOut(t.room, 5, 300);
    EXPECT_EQ(five.TxtMoneyBet->text(), "300");
    ASSERT_NE(t.model<IDiceItemModel>()->DiceItem(5), nullptr);
    // Compares pointers, not values: the box must hold the model's own record, or a later reset in
    // the model would not reach it.
    EXPECT_EQ(five.diceItem.get(), t.model<IDiceItemModel>()->DiceItem(5).get());
}

TEST(MobileDiceGroupBottomMediator, TheButtonsAskOnlyWhileBettingAndANoBoxBetTakesTheRandomBox) {
    Table t;
    t.credit(5000);
    auto& strip = t.screen<MobileDiceGroupBottomView>();
    auto& user = *t.model<IDiceUserModel>();
    t.asked.clear();
    // In state 4 the presses must ask nothing; state 3 is the betting state in which the same
    // presses go through.
    t.model<IDiceStateModel>()->GameState(4);
    strip.OnClickBet();
    strip.OnClickMove();
    EXPECT_TRUE(t.asked.empty());
    t.model<IDiceStateModel>()->GameState(3);
    // Zero means that no box is chosen yet. The random source answers 6 each time, yet the bet and
    // the two ends of the move must be three different boxes: 6, 7 and 8.
    user.BetOn(0);
    user.MoveFrom(0);
    user.MoveTo(0);
    strip.OnClickBet();
    strip.OnClickMove();
    EXPECT_EQ(t.asked, (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(user.BetOn(), 6);
    EXPECT_EQ(user.MoveFrom(), 7);
    EXPECT_EQ(user.MoveTo(), 8);
}

TEST(MobileDiceGameMediator, DealingNeedsTheRequiredCreditAndATableSetting) {
    struct Row {
        bool setting;
        std::uint8_t mode;
        std::int64_t credit;
        std::vector<std::string> asked;
    };
    // The setting below requires 1000. A credit of exactly 1000 deals and 999 does not, so the
    // limit is inclusive. Without a setting a press asks nothing, and in room mode 1 a short
    // credit leads to registration and not to the buy-in.
    const Row rows[] = {
        {false, 0, 900, {}},
        {true, 0, 1000, {"102"}},
        {true, 0, 999, {"show_buyin=999"}},
        {true, 1, 999, {"prefab_add=TourUserRegisterPrefab"}},
    };
    for (const Row& r : rows) {
        Table t(r.mode);
        t.credit(r.credit);
        if (r.setting) {
            t.model<IDiceSettingModel>()->DiceSettingItem(
                std::make_shared<protocol::dice::DiceSettingItem>(
                    protocol::dice::DiceSettingItem{1000, 7}));
        }
        auto& header = t.screen<MobileDiceGameView>();
        t.asked.clear();
        header.OnClickDeal();
        EXPECT_EQ(t.asked, r.asked) << r.setting << "/" << int(r.mode) << "/" << r.credit;
    }
}

}  // namespace
}  // namespace quorva::games::dice
