/*
 * Checks two views of the tournament room: one that turns state numbers into requests to add and
 * remove screens, and the host controls, whose buttons follow the tournament item and the state.
 * Each test builds a `TourRoom`, sets state and item, opens a view with `screen`, and compares the
 * requests noted in `asked`. What is set before `screen` tests how a view starts up; what is set
 * after it tests how the view follows events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/dice/tournament/TourDiceController/TourDiceControllerView.h"
#include "games/dice/tournament/TourDiceViewController/TourDiceViewControllerView.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"

namespace quorva::games::dice {
namespace {

using testing::TourRoom;
using VM = DiceViewModel;
using Names = std::vector<std::string>;

// Builds the text under which the room notes a request for a screen, so that rows can name the
// screen constant instead of repeating the string.
std::string add(std::string_view name) {
    return "prefab_add=" + std::string(name);
}
std::string remove(std::string_view name) {
    return "prefab_remove=" + std::string(name);
}

TEST(TourDiceViewControllerMediator, EachStateAddsAndRemovesItsScreensInOrder) {
    struct Row {
        std::int32_t state;
        Names steps;
    };
    // An empty list is a check as well: states 13, 16 and 3 must ask for nothing. The order inside
    // a list counts, so in 17 both removals come before the waiting screen is added.
    const Row rows[] = {
        {12,
         {remove(VM::TourWaitingPrefab), remove(VM::TourSettingPrefab),
          add(VM::TourInitializePrefab)}},
        {13, {}},
        {14, {add(VM::TourShowWinnerPrefab)}},
        {15, {remove(VM::TourInitializePrefab)}},
        {16, {}},
        {17,
         {remove(VM::TourShowWinnerPrefab), remove(VM::TourControllerPrefab),
          add(VM::TourWaitingPrefab)}},
        {3, {}},
    };
    for (const Row& r : rows) {
        TourRoom t;
        t.screen<TourDiceViewControllerView>();
        // Drops what opening the view asked for, so that only the steps of the state change are
        // compared.
        t.asked.clear();
        t.state(r.state);
        EXPECT_EQ(t.asked, r.steps) << r.state;
    }
}

TEST(TourDiceViewControllerMediator, ATournamentRoomGetsItsBarsAndTheCurrentStateAtOnce) {
    struct Row {
        std::uint8_t mode;
        std::int32_t state;
        Names shown;
    };
    // `data()` is needed because a string_view doesn't convert to std::string by itself. It relies
    // on the constants being null-terminated.
    const Row rows[] = {
        {1,
         12,
         {VM::TourBarPrefab.data(), VM::TourTopBarPrefab.data(), VM::TourBottomBarPrefab.data(),
          VM::TourInitializePrefab.data()}},
        {1,
         14,
         {VM::TourBarPrefab.data(), VM::TourTopBarPrefab.data(), VM::TourBottomBarPrefab.data(),
          VM::TourShowWinnerPrefab.data()}},
        {1,
         17,
         {VM::TourBarPrefab.data(), VM::TourTopBarPrefab.data(), VM::TourBottomBarPrefab.data(),
          VM::TourWaitingPrefab.data()}},
        // An ordinary room: no bars, but the state still drives the screens.
        {0, 17, {VM::TourWaitingPrefab.data()}},
    };
    // The order here decides the order of `shown`, so each row has to list its screens in the same
    // order: the bars first, then the state's screen.
    const std::string_view all[] = {VM::TourBarPrefab,        VM::TourTopBarPrefab,
                                    VM::TourBottomBarPrefab,  VM::TourInitializePrefab,
                                    VM::TourShowWinnerPrefab, VM::TourWaitingPrefab};
    for (const Row& r : rows) {
        TourRoom t(r.mode);
        // The state is set before the view exists, so no later event can bring it in; the view has
        // to read the current state when it opens.
        t.state(r.state);
        t.screen<TourDiceViewControllerView>();
        Names shown;
        for (auto name : all) {
            if (t.shows(name)) {
                shown.emplace_back(name);
            }
        }
        EXPECT_EQ(shown, r.shown) << int(r.mode) << "/" << r.state;
    }
}

TEST(TourDiceViewControllerMediator, ARepeatedStateOrForeignDataChangesNothingTwice) {
    TourRoom t;
    auto& view = t.screen<TourDiceViewControllerView>();
    t.state(12);
    // Counted after the first 12, so a second copy of the screen would raise the number even
    // though `shows` would still be true.
    const std::size_t screens = t.room.gameObject().childCount();
    t.state(12);
    EXPECT_TRUE(t.shows(VM::TourInitializePrefab));
    EXPECT_EQ(t.room.gameObject().childCount(), screens);
    // A "state_change" whose data is no number: the model's state is applied.
    t.state(15);
    t.asked.clear();
    // The model still holds 15, so the answer is 15's removal again. Had the text "14" been read
    // as a state, the winner screen would have been added instead.
    t.room.Dispatcher().dispatch("state_change", std::any(std::string("14")));
    EXPECT_EQ(t.asked, Names{remove(VM::TourInitializePrefab)});
    EXPECT_FALSE(t.shows(VM::TourInitializePrefab));
    // Removed: the listener goes, the bars stay.
    t.s.scene.destroy(view.gameObject());
    t.s.frame();
    t.asked.clear();
    // With its listener still in place, the view would answer 17 with two removals and the waiting
    // screen, as in the first test.
    t.state(17);
    EXPECT_TRUE(t.asked.empty());
    EXPECT_TRUE(t.shows(VM::TourBarPrefab));
}

// The host controls with their eight buttons and message line.
TourDiceControllerView& hostControls(TourRoom& t) {
    // The callback gives the view its parts, each a component on a new child of the view's own
    // root.
    return t.screen<TourDiceControllerView>(
        [](engine::GameObject& root, TourDiceControllerView& v) {
            auto button = [&root](const char* name) {
                return &root.createChild(name).addComponent<ui::Button>();
            };
            v.CloseButton = button("Close");
            v.CloseBgButton = button("Background");
            v.RegistrationEnableButton = button("Open");
            v.RegistrationDisableButton = button("Shut");
            v.TourStartButton = button("Start");
            v.TourStopButton = button("Stop");
            v.TourRestButton = button("Reset");
            v.TourInviteButton = button("Invite");
            v.MessageText = &root.createChild("Message").addComponent<ui::Text>();
        });
}

// The enabled buttons among open, shut, start, stop and reset.
std::string enabled(const TourDiceControllerView& v) {
    std::string out;
    // The pairs hold pointers to the view's fields, so the fields are read in place. Their order
    // fixes the order of the words, and each word ends in a blank, hence "open start " with a
    // blank at the end.
    for (auto [ref, name] :
         {std::pair{&v.RegistrationEnableButton, "open "},
          std::pair{&v.RegistrationDisableButton, "shut "}, std::pair{&v.TourStartButton, "start "},
          std::pair{&v.TourStopButton, "stop "}, std::pair{&v.TourRestButton, "reset "}}) {
        if ((*ref)->enabled()) {
            out += name;
        }
    }
    return out;
}

TEST(TourDiceControllerMediator, TheButtonRulesFollowTheTournamentItemAndState) {
    struct Row {
        bool allowRegister;
        bool starting;
        std::int32_t state;
        std::string enabled;
    };
    // Registration decides between open and shut, `IsTourStarting` between start and stop, and the
    // state limits them further. Start appears here only in 12 and reset only in 14: {false, true,
    // 14} gives "open stop reset ", while {false, false, 17} leaves just "open ".
    const Row rows[] = {
        {false, false, 12, "open start "},     {true, false, 12, "shut start "},
        {false, true, 14, "open stop reset "}, {true, true, 14, "shut stop reset "},
        {true, true, 15, "shut stop "},        {false, false, 17, "open "},
    };
    for (const Row& r : rows) {
        TourRoom t;
        t.state(r.state);
        t.tour([&](DiceTourItem& i) {
            i.IsAllowRegister = r.allowRegister;
            i.IsTourStarting = r.starting;
        });
        auto& v = hostControls(t);
        EXPECT_EQ(enabled(v), r.enabled) << r.allowRegister << r.starting << r.state;
        // Both closes and the invitation stand outside the rules and are enabled in every row.
        EXPECT_TRUE(v.CloseButton->enabled() && v.CloseBgButton->enabled() &&
                    v.TourInviteButton->enabled());
        // Each new item re-applies the rules.
        t.state(12);
        // Only the registration flag is set this time. The expected text ends in "start " even for
        // rows that had the tournament starting, so `tour` must hand out an item whose other
        // fields are back at their defaults.
        t.tour([&](DiceTourItem& i) { i.IsAllowRegister = !r.allowRegister; });
        EXPECT_EQ(enabled(v), std::string(r.allowRegister ? "open " : "shut ") + "start ");
    }
}

TEST(TourDiceControllerMediator, AStateChangeAloneRewritesOnlyTheMessage) {
    TourRoom t;
    t.state(12);
    auto& v = hostControls(t);
    EXPECT_EQ(v.MessageText->text(), "state_tour_initialize");
    EXPECT_EQ(enabled(v), "open start ");
    // 20 has no text of its own, so the number itself is shown.
    for (auto [state, text] : {std::pair{3, "state_play"}, std::pair{20, "20"},
                               std::pair{14, "state_tour_show_winner"}}) {
        t.state(state);
        EXPECT_EQ(v.MessageText->text(), text);
    }
    // The state is 14 by now, but the buttons still stand as they did in 12, because no tournament
    // item has arrived since.
    EXPECT_EQ(enabled(v), "open start ");
    // A tournament update whose data is no item: the model's item is read.
    t.room.Dispatcher().dispatch("TOUR_ITEM_UPDATE", std::any(7));
    // Now the rules run for state 14: start goes, reset comes, and open stays because the item
    // doesn't allow registration.
    EXPECT_EQ(enabled(v), "open reset ");
}

TEST(TourDiceControllerMediator, EachButtonSendsItsCodeWithAnEmptyTextAndTheClosesRemoveIt) {
    TourRoom t;
    t.state(17);
    t.tour([](DiceTourItem& i) { i.IsTourStarting = true; });
    auto& v = hostControls(t);
    // Open is enabled in 17; the others are pressed through the view's raisers.
    v.RegistrationEnableButton->press();
    v.RegistrationDisable();
    v.TourStart();
    // Stop can be pressed as a real button, because the item set above is starting.
    v.TourStopButton->press();
    v.TourReset();
    v.CloseButton->press();
    v.CloseBgButton->press();
    // Both closes ask for the same removal, so it is noted twice.
    EXPECT_EQ(t.asked, (Names{"109:text", "110:text", "111:text", "112:text", "113:text",
                              remove(VM::TourControllerPrefab), remove(VM::TourControllerPrefab)}));
}

TEST(TourDiceControllerMediator, TheInvitationCarriesOnlyTheRoomsIdTypeAndName) {
    TourRoom t;
    auto& v = hostControls(t);
    v.TourInviteButton->press();
    ASSERT_EQ(t.asked, Names{"invite"});
    // An ASSERT, because the lines below dereference `invited`.
    ASSERT_TRUE(t.invited);
    EXPECT_EQ(t.invited->RoomID, std::optional<std::string>("T1"));
    EXPECT_EQ(t.invited->RoomType, 4);
    EXPECT_EQ(t.invited->Name, std::optional<std::string>("Dice Tour"));
    EXPECT_EQ(t.invited->Description, std::optional<std::string>("Join and Play"));
    // The mode stays 0 although the room is a tournament room, so it is not copied into the
    // invitation.
    EXPECT_EQ(t.invited->RoomMode, 0);
}

}  // namespace
}  // namespace quorva::games::dice
