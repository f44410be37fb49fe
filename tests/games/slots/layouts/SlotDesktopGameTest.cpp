/*
 * Checks the desktop game screen against real slot and user models, without a room or a server.
 * DesktopScreen wires the view, runs its Init and records what it raises, so a test body changes a
 * model, calls a view method such as StateChange, or presses a button, and then compares texts or
 * recorded actions. The view remembers both an unanswered spin and the bonus screen it last added,
 * which makes the order of calls within a test matter.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "games/slots/layouts/desktop/SlotGameView.h"
#include "games/slots/models/SlotModel.h"
#include "games/slots/models/SlotUserModel.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::slots {
namespace {

namespace wire = protocol::slots;
using Names = std::vector<std::string>;

wire::WinItem win(std::int32_t point, std::int64_t amount) {
    wire::WinItem w;
    w.Point = point;
    w.Amount = amount;
    return w;
}

// The desktop screen with its texts and buttons; what it raises is kept as
// "action" or "action:screen", and the spins it asks for.
struct DesktopScreen : ui::testing::UiScene {
    // Members are initialised in declaration order after the scene base, so root exists before the
    // view is added to it. Swapping the two would use root too early.
    engine::GameObject& root = box(canvas, "GamePrefab", {0, 0, 800, 600}, false);
    SlotGameView& view = root.addComponent<SlotGameView>();
    std::shared_ptr<SlotModel> slot = std::make_shared<SlotModel>();
    std::shared_ptr<SlotUserModel> user = std::make_shared<SlotUserModel>();
    Names raised;
    std::vector<wire::SpinItem> spins;

    DesktopScreen() {
        view.StateText = &text("State");
        view.UserInfoText = &text("User");
        view.MachineIdText = &text("Machine");
        view.MessageText = &text("Message");
        view.spinButton = &button("Spin");
        view.startBonusButton = &button("StartBonus");
        view.buyinButton = &button("BuyIn");
        view.machineListButton = &button("Machines");
        wire::MachineItem machine;
        // The unclosed tag in the id checks that markup is shown literally.
        machine.MachineId = "<i>1207";
        slot->SetMachineItem(machine);
        view.slotModel = slot;
        view.slotUserModel = user;
        view.ActionView = [this](std::string_view action, const std::any& data) {
            const auto* name = std::any_cast<std::string>(&data);
            // A spin request isn't a string, so it is noted here by its action alone and its
            // content is kept in spins below.
            raised.push_back(std::string(action) + (name ? ":" + *name : ""));
            if (const auto* spin = std::any_cast<wire::SpinItem>(&data)) {
                spins.push_back(*spin);
            }
        };
        // Comes last because Init has to find the texts, buttons, models and callback in place.
        view.Init();
    }

    ui::Text& text(const char* name) {
        return box(root, name, {0, 0, 100, 20}, false).addComponent<ui::Text>();
    }
    ui::Button& button(const char* name) {
        return box(root, name, {0, 0, 100, 20}).addComponent<ui::Button>();
    }
    void press(ui::Button& b) { b.press(); }
};

TEST(SlotGameView, TheShowStateWritesTheStateByNameAndTheWinBreakdownInPlainDigits) {
    DesktopScreen s;
    EXPECT_EQ(s.view.MachineIdText->text(), "&lt;i&gt;1207 ");
    s.slot->BonusWinItem(win(3, 300));
    s.slot->LineWinList({win(2, 20), win(5, 50)});
    s.view.StateChange(2);
    EXPECT_EQ(s.view.StateText->text(), "State:: state_show");
    // Points and amounts are added separately: 3 + 0 + 2 + 5 = 10 and 300 + 0 + 20 + 50 = 370. The
    // scatter win was not set and counts as zero.
    EXPECT_EQ(s.view.MessageText->text(),
              " bonus::3($300) scatter::0($0) line::7($70) Total::10($370)");
    // Three billion is beyond the 32-bit signed limit of 2147483647, so the amounts and their
    // total have to be handled in 64 bits. The line wins stay from before, giving 3000000000 + 70.
    s.slot->BonusWinItem(win(0, 3000000000));
    // State 9 writes the win breakdown just as state 2 does.
    s.view.StateChange(9);
    EXPECT_EQ(s.view.MessageText->text(),
              " bonus::0($3000000000) scatter::0($0) line::7($70) Total::7($3000000070)");
}

TEST(SlotGameView, ThePlayerLineFollowsEachUpdateWithTheNameShownLiterally) {
    DesktopScreen s;
    wire::SlotUserItem me;
    me.UserName = "<b>Kai";
    me.Credit = 1234567;
    s.user->UpdateItem(me);
    s.view.UserInfo();
    EXPECT_EQ(s.view.UserInfoText->text(), "&lt;b&gt;Kai $1234567");
}

// Spin and start bonus send the same request at level 5; a press while the
// last one is unanswered is dropped until a state event or a refusal.
TEST(SlotGameView, SpinPressesSendLevelFiveOnceUntilAnsweredInAnyState) {
    DesktopScreen s;
    // Both buttons go through the same gate: the first press sends, and the next two are dropped
    // whichever button they come from.
    s.press(*s.view.startBonusButton);
    s.press(*s.view.spinButton);
    s.press(*s.view.startBonusButton);
    ASSERT_EQ(s.spins.size(), 1u);
    EXPECT_EQ(s.spins[0].BetCreditPerLine, 5);
    EXPECT_FALSE(s.spins[0].IsAuto);
    // The request leaves the machine id unset, although the screen is showing one.
    EXPECT_FALSE(s.spins[0].MachineId.has_value());
    s.view.StateChange(1);
    s.press(*s.view.spinButton);
    EXPECT_EQ(s.spins.size(), 2u) << "the state event answered the first";
    s.view.SpinRefused();
    s.press(*s.view.spinButton);
    EXPECT_EQ(s.spins.size(), 3u) << "the refusal answered the second";
    s.view.StateChange(10);  // a state where a spin makes no sense: the server decides
    s.press(*s.view.spinButton);
    EXPECT_EQ(s.spins.size(), 4u);
}

// The rows form one sequence on one screen, not independent cases. On a state change the view
// removes the bonus screen it added earlier before adding the next, so state 6 removes
// BonusCardPrefab because state 4 added it. State 2 removes the last one, and state 3 then has
// nothing to remove.
TEST(SlotGameView, OtherButtonsAndTheBonusScreensByState) {
    struct Row {
        std::int32_t state;
        Names raised;
    };
    const Row rows[] = {
        {4, {"add_prefab_event:BonusCardPrefab"}},
        {6, {"remove_prefab_event:BonusCardPrefab", "add_prefab_event:BonusPrefab"}},
        {10, {"remove_prefab_event:BonusPrefab", "add_prefab_event:DoubleDownPrefab"}},
        {16, {"remove_prefab_event:DoubleDownPrefab", "add_prefab_event:BonusEndPrefab"}},
        {2, {"remove_prefab_event:BonusEndPrefab"}},
        {3, {}},
    };
    DesktopScreen s;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // Keeps the events of the previous row out of this comparison, while the view's memory of
        // its open screen remains.
        s.raised.clear();
        s.view.StateChange(row.state);
        EXPECT_EQ(s.raised, row.raised);
    }
    s.raised.clear();
    // These buttons have no gate like the spin's: two presses on the machine list raise two
    // events.
    s.press(*s.view.buyinButton);
    s.press(*s.view.machineListButton);
    s.press(*s.view.machineListButton);
    EXPECT_EQ(s.raised, (Names{"click_buyin_event", "add_prefab_event:SlotMachineListPrefab",
                               "add_prefab_event:SlotMachineListPrefab"}));
}

}  // namespace
}  // namespace quorva::games::slots
