/*
 * Checks the activity lists, their cells and the round history of the dice table on hand-built
 * scenes. Data goes into a shared model first and the view is then told to update, so each test
 * compares what the view drew with what the model holds. The board keeps one list for the whole
 * table and one for the player's own rows, with a title button that swaps the activities for the
 * history panel. The history view instead rebuilds its rows from its model, at set-up and on one
 * state change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/dice/models/DiceHistoryModel.h"
#include "games/dice/models/DiceMessageModel.h"
#include "games/dice/models/DiceSettingModel.h"
#include "games/dice/views/DiceViewsInstall.h"
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceActivitityItemView.h"
#include "games/dice/views/MobileDiceMessageBoard/MobileDiceMessageBoardView.h"
#include "games/dice/views/MobileHistoryDice/ItemHistoryDiceView.h"
#include "games/dice/views/MobileHistoryDice/MobileHistoryDiceView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using B = MobileDiceMessageBoardView;
using ui::RectTransform;

// A 200x120 list whose cells are 50 high: a text of no height and a 40-high icon strip.
struct List {
    // Declared in this order because list and content are both made from viewport in the
    // initialiser list.
    engine::GameObject& viewport;
    ui::ListView& list;
    engine::GameObject& content;

    List(ui::testing::UiScene& s, engine::GameObject& at, const char* name)
        : viewport(s.box(at, name, {0, 0, 200, 120})),
          list(viewport.addComponent<ui::ListView>()),
          content(viewport.createChild("Content")) {
        auto& area = viewport.addComponent<ui::ScrollArea>();
        RectTransform& c = RectTransform::of(content);
        // Anchored and pivoted at the top edge and stretched to the viewport's width, so the
        // content grows downwards as rows are added.
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        c.setSizeDelta({0, 0});
        area.setContent(&c);
        // Without inertia the list stays where a scroll call put it, which the index checks after
        // a frame depend on.
        area.setInertia(false);
        list.setScrollArea(&area);
        list.defaultItemHeight = 50;
        // One template for each row kind, found by its name. B::BetItem and B::MoveItem are name
        // constants of the view here, not the structs of the same name that carry the data.
        for (std::string_view kind : {B::BetItem, B::MoveItem, B::NoticeItem, B::ResultItem}) {
            auto& row = s.box(at, std::string(kind), {0, 0, 200, 50}, false);
            auto& cell = row.addComponent<MobileDiceActivitityItemView>();
            cell.IconBG = &s.box(row, "Icons", {0, 0, 200, 40}, false);
            // Inactive so that the template does not itself show up as a row.
            row.setActive(false);
            list.setRowTemplate(std::string(kind), &row);
        }
    }
    // Index of the first row now on show, or -1 when the list shows none; the scroll tests read
    // the position from it.
    int first() const { return list.shownCount() > 0 ? list.shownAt(0)->index() : -1; }
};

// Wires lists, models and title by hand but leaves view.init() to the test, which must call it
// before adding rows.
struct Board : ui::testing::UiScene {
    std::shared_ptr<DiceMessageModel> messages = std::make_shared<DiceMessageModel>();
    std::shared_ptr<DiceSettingModel> setting = std::make_shared<DiceSettingModel>();
    // root has to precede the two lists and the view, whose initialisers attach to it.
    engine::GameObject& root = box(canvas, "Board", {0, 0, 400, 400}, false);
    List all{*this, root, "All"};
    List my{*this, root, "My"};
    B& view = root.addComponent<B>();

    Board() {
        RegisterDiceViewClasses(ui::ClassRegistry::global());
        view.mLoopListView_All = &all.list;
        view.mLoopListView_My = &my.list;
        view.HistoryPanel = &box(root, "History", {0, 0, 10, 10}, false);
        auto& title = box(root, "Title", {0, 0, 10, 10});
        view.BtnTitle = &title.addComponent<ui::Button>();
        box(title, "Label", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        view.diceMessageModel = messages;
        view.diceSettingModel = setting;
        // The 9 set here comes back as the Index of the notice that ErrorMessage adds.
        setting->DiceSettingItem(std::make_shared<protocol::dice::DiceSettingItem>(
            protocol::dice::DiceSettingItem{0, 9}));
    }
    // Adds the row to the model before the view is told, since the view takes its rows from there;
    // the closing frame lets the list lay them out. The same bet goes to one list only, chosen by
    // mine.
    void bet(bool mine) {
        BetItem b;
        b.UserName = std::string("ann");
        b.BetOn = 3;
        b.Amount = 1500;
        if (mine) {
            messages->AddMy(DiceActivityItemData(9, b, false));
            view.UpdateMy();
        } else {
            messages->AddAll(DiceActivityItemData(9, b, true));
            view.UpdateAll();
        }
        frame();
    }
    std::string title() {
        return view.BtnTitle->gameObject().getComponentInChildren<ui::Text>(true)->text();
    }
};

TEST(MobileDiceMessageBoardView, NewRowsScrollTheListOnlyWhileItShowsItsEnd) {
    Board b;
    b.view.init();
    // Six rows of 50 make 300. At the end the 120-high viewport covers 180 to 300, which starts
    // inside row 3 (150 to 200).
    for (int i = 0; i < 6; ++i) {
        b.bet(false);
    }
    EXPECT_EQ(b.all.list.itemCount(), 6);
    EXPECT_EQ(b.all.first(), 3) << "at the end: rows 3 to 5 in the 120-high viewport";
    EXPECT_EQ(b.my.list.itemCount(), 0);

    // A reader who has scrolled back must not be pulled down by a new row, so the first row stays
    // 0 while the count grows to 7.
    b.all.list.moveToItem(0);
    b.frame();
    b.bet(false);
    EXPECT_EQ(b.all.list.itemCount(), 7);
    EXPECT_EQ(b.all.first(), 0) << "scrolled back: stays";

    // Back at the end, following resumes: eight rows make 400, the viewport starts at 280, and
    // that lies in row 5 (250 to 300).
    b.all.list.scrollToEnd();
    b.frame();
    b.bet(false);
    EXPECT_EQ(b.all.first(), 5);

    // An offset of 200 plus a view of 100 reaches the full 300. With 180 it stops 20 short, which
    // no longer counts as the end.
    EXPECT_TRUE(B::NearEnd(300, 200, 100));
    EXPECT_FALSE(B::NearEnd(300, 180, 100));
}

TEST(MobileDiceMessageBoardView, ClearButtonsEmptyOneListAndRefusalsBecomeOwnNotices) {
    Board b;
    b.view.init();
    b.bet(false);
    b.bet(true);
    // The refusal text joins the player's own list, after the bet already there. Clearing the
    // other list must leave both entries, hence the size of 2.
    b.view.ErrorMessage("Number of bet Limited");
    b.view.OnClickClearAll();
    EXPECT_TRUE(b.messages->AllList().empty());
    EXPECT_EQ(b.all.list.itemCount(), 0);
    ASSERT_EQ(b.messages->MyList().size(), 2u);
    EXPECT_EQ(b.messages->MyList()[1].Type, ActivityItemType::Notice);
    EXPECT_EQ(b.messages->MyList()[1].Message, "Number of bet Limited");
    EXPECT_EQ(b.messages->MyList()[1].Index, 9);
    b.view.OnClickClearMy();
    EXPECT_TRUE(b.messages->MyList().empty());
}

TEST(MobileDiceMessageBoardView, TheTitleShowsAndHidesTheHistoryAndNamesWhatIsInFront) {
    Board b;
    b.view.init();
    b.bet(false);
    EXPECT_FALSE(b.view.HistoryPanel->activeSelf());
    EXPECT_EQ(b.title(), B::TitleActivities);
    b.view.OnClickTittle();
    EXPECT_TRUE(b.view.HistoryPanel->activeSelf());
    EXPECT_EQ(b.title(), B::TitleHistory);
    b.view.OnClickTittle();
    EXPECT_EQ(b.title(), B::TitleActivities);
    // Showing the history and coming back does not cost the list its row.
    EXPECT_EQ(b.all.list.itemCount(), 1);
}

TEST(MobileDiceActivitityItemView, IconsFollowTheRowKind) {
    ui::testing::UiScene s;
    auto& row = s.box(s.canvas, "Row", {0, 0, 200, 50}, false);
    auto& cell = row.addComponent<MobileDiceActivitityItemView>();
    cell.IconBG = &s.box(row, "Icons", {0, 0, 200, 40}, false);
    // One picture more than a move needs: its two boxes take the first two, and the third must be
    // switched off.
    for (int i = 0; i < 3; ++i) {
        cell.mImages.emplace_back(
            s.box(*cell.IconBG, "I", {0, 0, 10, 10}).getComponent<ui::Image>());
    }
    MoveItem m;
    m.MoveFrom = 7;
    m.MoveTo = 8;
    cell.SetData(DiceActivityItemData(1, m, false));
    EXPECT_TRUE(cell.IconBG->activeSelf());
    EXPECT_TRUE(cell.mImages[1]->gameObject().activeSelf());
    EXPECT_FALSE(cell.mImages[2]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::of(row).sizeDelta().y, 50);
    // Built from a plain string, the entry is a notice without boxes, so the whole icon strip goes
    // rather than single pictures.
    cell.SetData(DiceActivityItemData(1, std::string("note")));
    EXPECT_FALSE(cell.IconBG->activeSelf());
}

// A history view over an empty model. Init is left to the test, so that a round can be stored
// before the first build.
struct History : ui::testing::UiScene {
    std::shared_ptr<DiceHistoryModel> model = std::make_shared<DiceHistoryModel>();
    engine::GameObject& root = box(canvas, "History", {0, 0, 300, 400}, false);
    MobileHistoryDiceView& view = root.addComponent<MobileHistoryDiceView>();
    engine::GameObject& content = box(root, "Content", {0, 0, 373.125f, 0}, false);

    History() {
        // Row copies take their references over through the registered classes.
        RegisterDiceViewClasses(ui::ClassRegistry::global());
        auto& row = box(root, "Row", {0, 0, 10, 10}, false);
        auto& item = row.addComponent<ItemHistoryDiceView>();
        item.Dice1 = box(row, "D1", {0, 0, 1, 1}).getComponent<ui::Image>();
        item.Dice2 = box(row, "D2", {0, 0, 1, 1}).getComponent<ui::Image>();
        item.Dice3 = box(row, "D3", {0, 0, 1, 1}).getComponent<ui::Image>();
        item.ValueDice = box(row, "V", {0, 0, 1, 1}).getComponent<ui::Image>();
        view.ItemHistory = &row;
        view.ContentHistory = &content;
        // Runs in step with names below: entry i of one belongs to entry i of the other, so a
        // sprite's name tells which field it came from.
        ui::SpritePtr* all[] = {&view.SprDice1,     &view.SprDice2,   &view.SprDice3,
                                &view.SprDice4,     &view.SprDice5,   &view.SprDice6,
                                &view.SprDiceSmall, &view.SprDiceBig, &view.SprDiceBao};
        const char* names[] = {"1", "2", "3", "4", "5", "6", "small", "big", "bao"};
        for (int i = 0; i < 9; ++i) {
            auto s = std::make_shared<ui::Sprite>();
            s->name = names[i];
            *all[i] = s;
        }
        view.diceHistoryModel = model;
    }
    void add(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        model->Add(std::make_shared<HistoryItem>(HistoryItem{0, a, b, c}));
    }
    // Reads each row back as its three dice and its result, such as "656 big", in child order; a
    // picture that is not set reads as "-".
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            const auto* v = content.child(i)->getComponent<ItemHistoryDiceView>();
            const auto name = [](const engine::Ref<ui::Image>& im) {
                return im->sprite() ? im->sprite()->name : std::string("-");
            };
            out.push_back(name(v->Dice1) + name(v->Dice2) + name(v->Dice3) + " " +
                          name(v->ValueDice));
        }
        return out;
    }
};

TEST(MobileHistoryDiceView, RebuiltAtSetUpAndAtSettlementOnlyNewestOnTop) {
    History h;
    // 6 + 5 + 6 is 17, still Big. Below, 1 + 1 + 2 is 4 and Small, while the triples 111 and 666
    // show bao whatever their sum.
    h.add(6, 5, 6);
    h.view.Init();
    EXPECT_EQ(h.rows(), (std::vector<std::string>{"656 big"}));
    h.add(1, 1, 1);
    h.add(1, 1, 2);
    h.add(6, 6, 6);
    // State 8 must not rebuild, so the three new rounds stay unseen until state 9 brings them in
    // together.
    h.view.StateChange(8);
    EXPECT_EQ(h.rows().size(), 1u);
    h.view.StateChange(9);
    EXPECT_EQ(h.rows(), (std::vector<std::string>{"666 bao", "112 small", "111 bao", "656 big"}));
    EXPECT_FLOAT_EQ(RectTransform::of(h.content).sizeDelta().y, 400);  // four rows of 100
    EXPECT_FLOAT_EQ(RectTransform::of(*h.content.child(1)).anchoredPosition().y, -100);
}

}  // namespace
}  // namespace quorva::games::dice
