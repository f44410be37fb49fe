/*
 * Checks the desktop panels for the bonus, the gamble, the bonus cards, the jackpots and the
 * machine list, with no slot room behind them. A test builds a panel in a UI scene, hands it
 * models or items directly and calls its refresh methods itself. The result is read back from text
 * components, and what a panel raises is caught by an ActionView callback that appends to a
 * vector. Models and button references are set before the calls that use them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <cmath>
#include <limits>

#include "games/slots/layouts/desktop/SlotBonusCardView.h"
#include "games/slots/layouts/desktop/SlotBonusEndView.h"
#include "games/slots/layouts/desktop/SlotBonusView.h"
#include "games/slots/layouts/desktop/SlotDoubleDownView.h"
#include "games/slots/layouts/desktop/SlotMachineListView.h"
#include "games/slots/layouts/desktop/SlotProgressiveView.h"
#include "games/slots/models/SlotBonusCardModel.h"
#include "games/slots/models/SlotBonusModel.h"
#include "games/slots/models/SlotDoubleDownModel.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::slots {
namespace {

namespace wire = protocol::slots;
using Names = std::vector<std::string>;

// A scene with a bonus already in progress and an empty gamble model. The bonus numbers differ
// from one another, so a panel that mixed up two fields would show a different text.
struct Panels : ui::testing::UiScene {
    std::shared_ptr<SlotBonusModel> bonus = std::make_shared<SlotBonusModel>();
    std::shared_ptr<SlotDoubleDownModel> dice = std::make_shared<SlotDoubleDownModel>();

    Panels() {
        wire::BonusItem b;
        b.FreeSpin = 10;
        b.FreeSpinLeft = 3;
        b.MultiplyBy = 2;
        b.TotalPoint = 150;
        b.TotalAmount = 15000;
        bonus->Update(b);
    }
    // Works for view types that have an InfoText member, which is pointed at a text in a child
    // box. The caller still has to assign the models.
    template <class V>
    V& panel(const char* name) {
        auto& o = box(canvas, name, {0, 0, 400, 300}, false);
        V& v = o.addComponent<V>();
        v.InfoText = &box(o, "Info", {0, 0, 400, 40}, false).addComponent<ui::Text>();
        return v;
    }
};

TEST(SlotDesktopBonusPanels, FreeSpinsAndBonusEndReadTheBonusInPlainDigits) {
    Panels p;
    auto& spins = p.panel<SlotBonusView>("BonusPrefab");
    spins.SlotBonusModel = p.bonus;
    spins.ViewUpdate();
    EXPECT_EQ(spins.InfoText->text(),
              "TotalAmount::15000 TotalPoint::150 MultiplyBy::2 FreeSpinLeft::3/10");
    auto& end = p.panel<SlotBonusEndView>("BonusEndPrefab");
    end.SlotBonusModel = p.bonus;
    end.ViewUpdate();
    // The amount comes first and the points second, both without digit grouping.
    EXPECT_EQ(end.InfoText->text(), "Wins:: 15000 150");
}

// Big sends 8, small 7, the bonus end 107's click; a press while the last is
// unanswered is dropped until the state moves on or the call is refused.
TEST(SlotDesktopBonusPanels, GambleButtonsSendEightSevenAndTheCollectOncePerAnswer) {
    Panels p;
    auto& gamble = p.panel<SlotDoubleDownView>("DoubleDownPrefab");
    auto button = [&](const char* name) {
        return &ui::testing::UiScene::box(gamble.gameObject(), name, {0, 0, 80, 30})
                    .addComponent<ui::Button>();
    };
    gamble.BigButton = button("Big");
    gamble.SmallButton = button("Small");
    gamble.BonusEndButton = button("End");
    gamble.SlotBonusModel = p.bonus;
    gamble.SlotDoubleDownModel = p.dice;
    Names sent;
    gamble.ActionView = [&](std::string_view action, const std::any& data) {
        // The pointer form of any_cast yields null for another payload type instead of throwing,
        // so an action without an int32 is noted by its name alone.
        const auto* code = std::any_cast<std::int32_t>(&data);
        sent.push_back(std::string(action) + (code ? ":" + std::to_string(*code) : ""));
    };
    // The three results and the total are set independently here; the panel is expected to print
    // the total it is given, 8, and not the sum of 2, 5 and 6.
    wire::DoubleDownItem d;
    d.Result1 = 2;
    d.Result2 = 5;
    d.Result3 = 6;
    d.Result = 8;
    d.TimeX = 2;
    p.dice->Update(d);
    gamble.Init();
    EXPECT_EQ(gamble.InfoText->text(), "Wins:: 15000 R1::2 R2::5 R3::6 R::8 TimeX::2 ");

    // The three buttons share one gate. Big sends 8 and its second press is dropped; after
    // Answered, Small sends 7 and the End press is dropped because Small is still waiting; after
    // the next Answered, End gets through. Five presses therefore leave three entries.
    gamble.BigButton->press();
    gamble.BigButton->press();
    gamble.Answered();
    gamble.SmallButton->press();
    gamble.BonusEndButton->press();
    gamble.Answered();
    gamble.BonusEndButton->press();
    EXPECT_EQ(sent, (Names{"double_down_click_event:8", "double_down_click_event:7",
                           "bonus_end_click_event"}));
}

// A button with its label inside, as the templates make them.
ui::Button* labelled(engine::GameObject& parent, const std::string& name) {
    auto& o = ui::testing::UiScene::box(parent, name, {0, 0, 80, 30});
    // The question mark stands for a label nobody has written to, which the check on card 20
    // relies on.
    ui::testing::UiScene::box(o, "Label", {0, 0, 80, 30}, false)
        .addComponent<ui::Text>()
        .setText("?");
    return &o.addComponent<ui::Button>();
}

// Needs a button that has a Text among its children, as labelled makes it; the search result is
// dereferenced directly.
ui::Text& label(ui::Button* button) {
    return *button->gameObject().getComponentInChildren<ui::Text>();
}

// Every press sends its card index and nothing else, also twice in a row;
// the buttons show the model's values, a card the model lacks keeps its text.
TEST(SlotDesktopBonusPanels, TheBoardShowsTheCardValuesAndSendsEveryPress) {
    Panels p;
    auto& board = p.panel<SlotBonusCardView>("BonusCardPrefab");
    // The order of this table is the card order: the position decides which object, Card1 to
    // Card20, a member is tied to. The members are references still to be filled, hence pointers
    // to them.
    engine::Ref<ui::Button>* buttons[] = {
        &board.OneButton,       &board.TwoButton,      &board.ThreeButton,    &board.FourButton,
        &board.FiveButton,      &board.SixButton,      &board.SevenButton,    &board.EightButton,
        &board.NineButton,      &board.TenButton,      &board.ElevenButton,   &board.TwelveButton,
        &board.ThirteenButton,  &board.FourTeenButton, &board.FifteenButton,  &board.SixteenButton,
        &board.SeventeenButton, &board.EighteenButton, &board.NineteenButton, &board.TwentyButton};
    int k = 1;
    for (auto* b : buttons) {
        *b = labelled(board.gameObject(), "Card" + std::to_string(k++));
    }
    auto cards = std::make_shared<SlotBonusCardModel>();
    std::vector<wire::BonusCardItem> held;
    // Stops at 19 on purpose of the last check: card 20 has a button but no entry in the model.
    // Values are the index times 100, so card 7 shows 700, and even cards are marked open.
    for (int index = 1; index <= 19; ++index) {
        wire::BonusCardItem c;
        c.Index = index;
        c.Value = index * 100;
        c.IsOpen = index % 2 == 0;
        held.push_back(c);
    }
    cards->UpdateList(held);
    board.SlotBonusCardModel = cards;
    std::vector<wire::BonusCardItem> sent;
    board.ActionView = [&](const wire::BonusCardItem& c) { sent.push_back(c); };
    // State 4 is the one shown as state_bonus_choosing.
    board.StateChange(4);
    board.Init();
    EXPECT_EQ(board.InfoText->text(), "CurrentState:: state_bonus_choosing");
    EXPECT_EQ(label(board.OneButton.get()).text(), "100");
    EXPECT_EQ(label(board.SevenButton.get()).text(), "700");
    EXPECT_EQ(label(board.TwentyButton.get()).text(), "?");

    board.SevenButton->press();
    board.SevenButton->press();
    board.TwentyButton->press();
    // Fatal when the count is wrong, because the lines below index into the vector.
    ASSERT_EQ(sent.size(), 3u);
    // Comparing the whole item as JSON shows that the index 7 is sent with the other fields at
    // their defaults. The model's value of 700 doesn't travel with the press.
    EXPECT_EQ(json::write(sent[0]), json::write(wire::BonusCardItem{7}));
    EXPECT_EQ(json::write(sent[1]), json::write(wire::BonusCardItem{7}));
    // A card missing from the model still sends its index, so the press doesn't depend on the
    // model's list.
    EXPECT_EQ(sent[2].Index, 20);
}

// The pools at once as whole numbers; one that is not a number shows 0.
TEST(SlotDesktopBonusPanels, ThePoolsShowWholeNumbersAndZeroForAValueThatIsNotFinite) {
    Panels p;
    auto& o = ui::testing::UiScene::box(p.canvas, "Jackpots", {0, 0, 200, 300}, false);
    auto& pools = o.addComponent<SlotProgressiveView>();
    pools.FiveButton = labelled(o, "Btn5");
    pools.SixButton = labelled(o, "Btn6");
    pools.SevenButton = labelled(o, "Btn7");
    pools.EightButton = labelled(o, "Btn8");
    pools.NineButton = labelled(o, "Btn9");
    auto item = std::make_shared<wire::ProgressiveItem>();
    // The view gets the pointer before the values are written, so the numbers it shows are read
    // through the shared item when ProgressiveUpdate runs.
    pools.ProgressiveItem = item;
    *item = {1000.75, 2000, std::nan(""), std::numeric_limits<double>::infinity(), 99999999.5};
    pools.ProgressiveUpdate();
    // Fractions are cut off, not rounded: 1000.75 gives 1000, and 99999999.5 gives 99999999 where
    // rounding up would add a digit.
    EXPECT_EQ(label(pools.FiveButton.get()).text(), "1000");
    EXPECT_EQ(label(pools.SixButton.get()).text(), "2000");
    // NaN and infinity have no whole-number form, so both are shown as 0.
    EXPECT_EQ(label(pools.SevenButton.get()).text(), "0");
    EXPECT_EQ(label(pools.EightButton.get()).text(), "0");
    EXPECT_EQ(label(pools.NineButton.get()).text(), "99999999");
}

// Rows of 150, each row in plain text with the player's
// name literal; a press on a row and the close are handed on.
TEST(SlotDesktopBonusPanels, TheMachineListRowsReadPlainTextAndHandOnTheirPresses) {
    Panels p;
    auto& o = ui::testing::UiScene::box(p.canvas, "SlotMachineListPrefab", {0, 0, 800, 400}, false);
    auto& area = ui::testing::UiScene::box(o, "List", {0, 0, 800, 300}, false);
    auto& content = ui::testing::UiScene::box(area, "Content", {0, 0, 800, 0}, false);
    auto& scrollArea = area.addComponent<ui::ScrollArea>();
    scrollArea.setContent(&ui::RectTransform::of(content));
    scrollArea.setVertical(true);
    auto& scroller = area.addComponent<ui::Scroller>();
    scroller.setScrollArea(&scrollArea);
    // This object is the row template. The list gets it as its prefab, and the rows are later
    // fetched through cellView.
    auto& cellObject = ui::testing::UiScene::box(area, "Cell", {0, 0, 800, 150});
    cellObject.addComponent<ui::Button>();
    auto& cell = cellObject.addComponent<SlotMachineCellView>();
    // Runs parallel to the fields table below; entry i names the object that holds the text for
    // field i, so the two must keep the same order and length.
    const char* texts[] = {"Id", "Player", "Spins", "Bonuses", "Th5", "Th6", "Th7", "Th8", "Th9"};
    engine::Ref<ui::Text>* fields[] = {&cell.MachineIdText,  &cell.PlayerText, &cell.SpinCountText,
                                       &cell.BonusCountText, &cell.TH5Text,    &cell.TH6Text,
                                       &cell.TH7Text,        &cell.TH8Text,    &cell.TH9Text};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        *fields[i] = &ui::testing::UiScene::box(cellObject, texts[i], {0, 0, 80, 20}, false)
                          .addComponent<ui::Text>();
    }
    auto& list = o.addComponent<SlotMachineListView>();
    list.scroller = &scroller;
    list.SlotMachineCellPrefab = &cell;
    list.CloseButton = labelled(o, "Close");
    auto machines = std::make_shared<MachineList>();
    for (int k = 0; k < 3; ++k) {
        wire::MachineItem m;
        m.MachineId = std::to_string(3300 + k);
        // Machine 3301 has no user name, which covers the empty case; the other two carry markup
        // that must appear as typed.
        m.UserName = k == 1 ? json::Text() : json::Text("Tuan <b>VIP</b>");
        m.SpinCount = 10 * k;
        m.BonusCount = k;
        m.ScatterCount9 = 4;
        machines->push_back(m);
    }
    list.MachineList = machines;
    Names raised;
    list.ActionView = [&](std::string_view action, const std::any& data) {
        // A press on a row carries the whole machine item, of which the id is noted; the close
        // button carries none and leaves just its action name.
        const auto* m = std::any_cast<wire::MachineItem>(&data);
        raised.push_back(std::string(action) + (m ? ":" + m->MachineId.value_or("") : ""));
    };
    list.Init();
    list.MachineListUpdate();
    // Lets the scene advance two frames after the update before the rows are examined.
    p.frame(2);
    EXPECT_EQ(list.cellCount(scroller), 3);
    EXPECT_FLOAT_EQ(list.cellSize(scroller, 2), 150.0f);
    auto* row = list.cellView(scroller, 0, 0)->gameObject().getComponent<SlotMachineCellView>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MachineIdText->text(), "M #3300");
    // The angle brackets are escaped, so the text component displays the tags instead of applying
    // them.
    EXPECT_EQ(row->PlayerText->text(), "Tuan &lt;b&gt;VIP&lt;/b&gt;");
    EXPECT_EQ(row->SpinCountText->text(), "Spin: 0");
    EXPECT_EQ(row->TH9Text->text(), "Th9: 4");
    // The second row belongs to machine 3301: a missing name gives an empty text, and its bonus
    // count is 1.
    row = list.cellView(scroller, 1, 1)->gameObject().getComponent<SlotMachineCellView>();
    EXPECT_EQ(row->PlayerText->text(), "");
    EXPECT_EQ(row->BonusCountText->text(), "Bonus: 1");
    // The expected id 3301 shows that the row hands on its own machine and not the first in the
    // list.
    row->gameObject().getComponent<ui::Button>()->press();
    list.CloseButton->press();
    EXPECT_EQ(raised, (Names{"join_slot_machine_click:3301", "close_button_click"}));
}

}  // namespace
}  // namespace quorva::games::slots
