/*
 * Checks the dice table's progressive pot panel: the leader list, the press that opens and closes
 * it, and the timed winner banner. Pot builds the panel with a real list view and a row template,
 * and connects it to a user model and a progressive model. A test puts a new record into the model
 * and then calls ProgressiveItemUpdate on the view itself, because changing the model alone does
 * not reach the view here. Init has to run first, and a frame must pass before list rows are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/dice/models/DiceProgressiveModel.h"
#include "games/dice/models/DiceUserModel.h"
#include "games/dice/views/DiceViewsInstall.h"
#include "games/dice/views/MobileDiceProgressive/DiceJackPotPlayerItemVO.h"
#include "games/dice/views/MobileDiceProgressive/MobileDiceProgressiveView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using P = MobileDiceProgressiveView;
using protocol::dice::DiceProgressiveItem;
using protocol::dice::DiceProgressiveUserItem;

// The name doubles as the user key, so player("me", ...) is the signed-in user of the fixture. The
// prize matters only for winners and stays 0 for leaders.
DiceProgressiveUserItem player(const char* name, std::int32_t wins, std::int64_t prize = 0) {
    DiceProgressiveUserItem u;
    u.UserName = std::string(name);
    u.UserKey = std::string(name);
    u.WinCount = wins;
    u.WinPrize = prize;
    return u;
}

// The panel with a 300-high leader list of 40-high rows.
struct Pot : ui::testing::UiScene {
    std::shared_ptr<DiceUserModel> user = std::make_shared<DiceUserModel>();
    std::shared_ptr<DiceProgressiveModel> model = std::make_shared<DiceProgressiveModel>();
    // view and listObject are built from root, so root has to be declared before both.
    engine::GameObject& root = box(canvas, "Pot", {0, 0, 400, 400}, false);
    P& view = root.addComponent<P>();
    engine::GameObject& listObject = box(root, "List", {0, 0, 300, 300});

    // Makes a named child of the panel holding one component and returns a reference to it; the
    // object itself belongs to the scene.
    template <class T>
    engine::Ref<T> part(const char* name) {
        return &box(root, name, {0, 0, 10, 10}, false).addComponent<T>();
    }
    Pot() {
        // Row copies take their references over through the registered classes.
        RegisterDiceViewClasses(ui::ClassRegistry::global());
        // The panel compares leaders with this key to find the row to mark green.
        DiceUserItem me;
        me.UserKey = std::string("me");
        user->DiceUserItem(me);
        auto& list = listObject.addComponent<ui::ListView>();
        auto& area = listObject.addComponent<ui::ScrollArea>();
        auto& content = listObject.createChild("Content");
        auto& c = ui::RectTransform::of(content);
        // Both anchors lie on the top edge and the pivot is at the top, so the content spans the
        // list's width and grows downwards from the first row.
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        list.setScrollArea(&area);
        // Five rows of 40 take 200 of the 300 units, so the whole padded list is on show at once
        // and rows() needs no scrolling.
        list.defaultItemHeight = 40;
        auto& row = box(root, "PlayerItem", {0, 0, 300, 40}, false);
        auto& vo = row.addComponent<DiceJackPotPlayerItemVO>();
        vo.TxtName = &box(row, "Name", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        vo.TxtWinCount = &box(row, "Count", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        // The template is hidden so that it is not itself seen as a row; the list makes its rows
        // from copies under the name "PlayerItem".
        row.setActive(false);
        list.setRowTemplate("PlayerItem", &row);
        view.mLoopListView = &list;
        view.BtnBG = part<ui::Button>("BG");
        view.BtnShowPlayer = part<ui::Button>("Show");
        view.Block_2 = &box(root, "Block2", {0, 0, 1, 1}, false);
        view.PanelInfo = &box(root, "Info", {0, 0, 1, 1}, false);
        view.SkelThunder = &box(root, "Thunder", {0, 0, 1, 1}, false);
        view.TxtWinInfo = part<ui::Text>("Win");
        view.TxtInfo = part<ui::Text>("Rules");
        view.diceUserModel = user;
        view.ProgressiveModel = model;
    }
    // Replaces the model's record with a new one. Passing nullopt leaves Users absent, which is a
    // different case from an empty vector, and a winner is present only when given.
    void record(std::optional<std::vector<DiceProgressiveUserItem>> users,
                std::optional<DiceProgressiveUserItem> winner = std::nullopt) {
        auto item = std::make_shared<DiceProgressiveItem>();
        item->Prize = 1234567;
        item->Users = std::move(users);
        item->WinnerUser = std::move(winner);
        model->UpdateProgressiveItem(item);
    }
    std::vector<std::string> rows() {
        // The list builds its rows as frames run, so one is stepped before looking.
        frame();
        std::vector<std::string> out;
        auto& list = *view.mLoopListView;
        for (int i = 0; i < list.shownCount(); ++i) {
            const auto* vo = list.shownAt(i)->gameObject().getComponent<DiceJackPotPlayerItemVO>();
            // A row reads "name:count", with " green" added when the name's colour has no red and
            // full green, as in "me:3 green".
            out.push_back(
                vo->TxtName->text() + ":" + vo->TxtWinCount->text() +
                (vo->TxtName->color().g == 1 && vo->TxtName->color().r == 0 ? " green" : ""));
        }
        return out;
    }
};

TEST(MobileDiceProgressiveView, LeadersSortHighestFirstPadToFiveAndMarkTheOwnRow) {
    Pot p;
    // The records go in lowest first, so the expected order can come only from sorting.
    p.record(std::vector{player("ann", 1), player("me", 3)});
    // A copy taken before Init, to show that sorting and padding work on the view's own list and
    // do not reorder the model's.
    const auto before = *p.model->DiceProgressiveItem()->Users;
    p.view.Init();
    EXPECT_EQ(p.rows(),
              (std::vector<std::string>{"me:3 green", "ann:1", "---:---", "---:---", "---:---"}));
    EXPECT_EQ(p.model->DiceProgressiveItem()->Users->size(), 2u) << "the record is left as it is";
    EXPECT_EQ(p.model->DiceProgressiveItem()->Users->front().UserName, before.front().UserName);

    // Absent users must still give five placeholder rows, and the rows of the earlier record must
    // not linger.
    p.record(std::nullopt);  // no Users at all
    p.view.ProgressiveItemUpdate();
    EXPECT_EQ(p.rows(), std::vector<std::string>(5, "---:---"));
}

TEST(MobileDiceProgressiveView, OnePressOpensListRulesAndCatcherTogether) {
    Pot p;
    // The count is set on the model's initial record before Init, as the rules text is read
    // straight after it.
    p.model->DiceProgressiveItem()->HitCountToWin = 7;
    p.view.Init();
    EXPECT_NE(p.view.TxtInfo->text().find("reaches <color=#00ff00ff>7</color> win games"),
              std::string::npos);
    EXPECT_FALSE(p.view.Block_2->activeSelf());
    EXPECT_FALSE(p.view.BtnBG->gameObject().activeSelf());
    p.view.OpenClick();
    EXPECT_TRUE(p.view.Block_2->activeSelf());
    EXPECT_TRUE(p.view.PanelInfo->activeSelf());
    EXPECT_TRUE(p.view.BtnBG->gameObject().activeSelf());
    // The same press closes the panel again and takes the background catcher away with it; a
    // catcher left active would outlast the panel it belongs to.
    p.view.OpenClick();
    EXPECT_FALSE(p.view.PanelInfo->activeSelf());
    EXPECT_FALSE(p.view.BtnBG->gameObject().activeSelf());
}

TEST(MobileDiceProgressiveView, EachWinnerRecordRestartsTheFiveSecondBanner) {
    Pot p;
    p.view.Init();
    // The tags in the name must come out escaped, while the colour tag around the prize is the
    // view's own markup.
    p.record(std::vector<DiceProgressiveUserItem>{}, player("<i>Bo</i>", 5, 2500000));
    p.view.ProgressiveItemUpdate();
    EXPECT_EQ(p.view.TxtWinInfo->text(),
              "&lt;i&gt;Bo&lt;/i&gt; won <color=#F7FF00> 2,500,000</color>");
    EXPECT_TRUE(p.view.SkelThunder->activeSelf());
    p.frame(120);  // 2 s
    p.record(std::vector<DiceProgressiveUserItem>{}, player("Cy", 5, 10));
    p.view.ProgressiveItemUpdate();
    // The first banner's five seconds run out at 5 s and the second's at 7 s. Text still standing
    // at 6 s proves that the second record replaced the first timer; otherwise the old one would
    // have cleared the new winner.
    p.frame(4 * 60);  // 6 s after the first, 4 s after the second
    EXPECT_EQ(p.view.TxtWinInfo->text(), "Cy won <color=#F7FF00> 10</color>");
    // 66 frames are 1.1 s, which brings the time to 7.1 s, just past the second banner's end.
    p.frame(66);
    EXPECT_EQ(p.view.TxtWinInfo->text(), "");
    EXPECT_FALSE(p.view.SkelThunder->activeSelf());

    p.record(std::vector<DiceProgressiveUserItem>{});  // no winner: nothing starts
    p.view.ProgressiveItemUpdate();
    EXPECT_EQ(p.view.TxtWinInfo->text(), "");
}

}  // namespace
}  // namespace quorva::games::dice
