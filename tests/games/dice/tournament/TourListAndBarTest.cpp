/*
 * Covers the contestants' list, the tournament bar and the clock. The list is tested twice: as a
 * bare view in a small scene of its own, where models are set by hand and real rows are laid out,
 * and as a pop-up in a `TourRoom`, where requests, sounds and the cover are watched. The bar and
 * the clock are checked through their text functions and then in a room, where they follow the
 * tournament item and the play clock as frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/models/BaseClockModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "games/dice/models/IDiceTourUserListModel.h"
#include "games/dice/tournament/TourDiceBar/TourDiceBarView.h"
#include "games/dice/tournament/TourDiceBar/TourDiceClockView.h"
#include "games/dice/tournament/TourDiceUserList/TourDiceUserListView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using testing::DiceTourTypeCode;
using testing::TourRoom;
using Names = std::vector<std::string>;

// Without a name the contestant is called "P-" plus the key, so passing `nullopt` does not make a
// nameless one. An empty string does, since it is kept as given.
std::shared_ptr<DiceUserItem> contestant(const char* key, std::int64_t credit,
                                         std::optional<std::string> name = std::nullopt) {
    auto u = std::make_shared<DiceUserItem>();
    u->UserKey = std::string(key);
    u->UserName = name ? name : std::optional<std::string>(std::string("P-") + key);
    u->Credit = credit;
    return u;
}

// The signed-in user by key.
struct Me : common::IMainUserModel {
    // Stands in for the main user model: `IsMe` compares with the one key given, and gift and bank
    // updates are ignored. The list uses it to find the own row.
    common::UserItemPtr me = std::make_shared<protocol::UserItem>();
    explicit Me(const char* key) { me->UserKey = std::string(key); }
    common::UserItemPtr UserItem() const override { return me; }
    void UserItem(common::UserItemPtr item) override { me = std::move(item); }
    bool IsMe(const std::string& key) const override { return me->UserKey == key; }
    void UpdateGift(const protocol::PlayGiftItem&) override {}
    void UpdateBank(const protocol::BankItem&) override {}
};

// The list in a 300-high window of 40-high "UserItem" rows, and the own row.
struct Contestants : ui::testing::UiScene {
    using L = TourDiceUserListView;
    std::shared_ptr<DiceTourUserListModel> model = std::make_shared<DiceTourUserListModel>();
    // `view` is a component of `root`, so `root` has to be declared first for the initializers to
    // run in the right order.
    engine::GameObject& root = box(canvas, "List", {0, 0, 400, 400}, false);
    L& view = root.addComponent<L>();

    // Static, so that the pop-up tests can build an own row without this scene. The background is
    // the Image on the row itself, so a row made without one has no background to colour.
    static TourUserCellView& cell(engine::GameObject& row) {
        auto& c = row.addComponent<TourUserCellView>();
        c.IndexText = &box(row, "Index", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        c.UserNameText = &box(row, "Name", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        c.CreditText = &box(row, "Credit", {0, 0, 10, 10}, false).addComponent<ui::Text>();
        c.ImgBG = row.getComponent<ui::Image>();
        // The two colours differ only in the blue channel, 1 against 0.5, so a test can tell them
        // apart by `b` alone.
        c.Blue = ui::Color{0, 0, 1, 1};
        c.DarkBlue = ui::Color{0, 0, 0.5F, 1};
        return c;
    }
    explicit Contestants(const char* me, std::vector<std::shared_ptr<DiceUserItem>> users) {
        RegisterTourClasses(ui::ClassRegistry::global());
        // No injector runs here, so the dispatcher is set by hand, and before `Add`, which
        // announces a new list through it.
        model->dispatcher = std::make_shared<ioc::EventDispatcher>();
        model->Add(std::move(users));
        auto& listObject = box(root, "Scroll", {0, 0, 300, 300});
        auto& list = listObject.addComponent<ui::ListView>();
        auto& area = listObject.addComponent<ui::ScrollArea>();
        auto& content = listObject.createChild("Content");
        // Both anchors lie on the top edge and span the full width, and the pivot is at the top
        // centre, so the content grows downwards from the top of the window.
        auto& c = ui::RectTransform::of(content);
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        list.setScrollArea(&area);
        // A 300-high window holds seven and a half rows of 40. `rows` reads only the shown ones,
        // so test lists must stay short for every contestant to appear.
        list.defaultItemHeight = 40;
        auto& row = box(root, "UserItem", {0, 0, 300, 40});
        cell(row);
        // The template is switched off once its parts are in place, so it isn't drawn as a row of
        // its own.
        row.setActive(false);
        list.setRowTemplate("UserItem", &row);
        // The list, the own row and both models have to be set before `Init`, since nothing else
        // supplies them to the view. The frame afterwards lets the list lay out its rows before a
        // test reads them.
        view.mLoopListView = &list;
        view.myCellView = &cell(box(root, "Own", {0, 300, 300, 40}));
        view.DiceTourUserListModel = model;
        view.MainUserModel = std::make_shared<Me>(me);
        view.Init();
        frame();
    }
    // "rank name credit" of each shown row, then of the own row.
    Names rows() {
        // The own row is added even when no row is shown, so an empty list still gives one line.
        Names out;
        auto line = [](const TourUserCellView& c) {
            return c.IndexText->text() + " " + c.UserNameText->text() + " " + c.CreditText->text();
        };
        for (int i = 0; i < view.mLoopListView->shownCount(); ++i) {
            out.push_back(line(*view.mLoopListView->shownByIndex(i)
                                    ->gameObject()
                                    .getComponent<TourUserCellView>()));
        }
        out.push_back("own " + line(*view.myCellView));
        return out;
    }
};

TEST(TourDiceUserListView, RanksByCreditStablyWithTheOwnRowApart) {
    struct Row {
        const char* name;
        const char* me;
        std::vector<std::shared_ptr<DiceUserItem>> users;
        Names rows;
    };
    // In the second case y leads with 1,234,567, and x, w and n, all at 7, keep the order they
    // came in. The null entry takes no rank, so w is 3 and not 4. The empty name leaves two blanks
    // in "4  7", and "zz" is not on the list, so the own row shows dashes.
    const Row rows[] = {
        {"by credit, me third",
         "a",
         {contestant("a", 500), contestant("b", 2000), contestant("c", 1000)},
         {"1 P-b 2,000", "2 P-c 1,000", "3 P-a 500", "own 3 P-a 500"}},
        {"equal credits keep the server's order, absent and nameless entries",
         "zz",
         {contestant("x", 7), nullptr, contestant("y", 1234567), contestant("w", 7, std::nullopt),
          contestant("n", 7, std::string())},
         {"1 P-y 1,234,567", "2 P-x 7", "3 P-w 7", "4  7", "own --- --- ---"}},
        {"empty", "a", {}, {"own --- --- ---"}},
        {"a name is plain text",
         "a",
         {contestant("a", 1, std::string("<b>Bo</b>"))},
         {"1 <b>Bo</b> 1", "own 1 <b>Bo</b> 1"}},
    };
    for (const Row& r : rows) {
        Contestants t(r.me, r.users);
        EXPECT_EQ(t.rows(), r.rows) << r.name;
    }
    Contestants t("a", {contestant("a", 2), contestant("b", 1)});
    auto bg = [&t](int i) {
        return t.view.mLoopListView->shownByIndex(i)
            ->gameObject()
            .getComponent<ui::Image>()
            ->color();
    };
    // 0.5 and 1 are exact as floats, so comparing for equality is sound: the first row has the
    // dark colour, the second the light one.
    EXPECT_EQ(bg(0).b, 0.5F);
    EXPECT_EQ(bg(1).b, 1.0F);
    // With rich text off, a name such as "<b>Bo</b>" is shown with its tags instead of in bold.
    EXPECT_FALSE(t.view.myCellView->UserNameText->richText());
}

TEST(TourDiceUserListView, ANewListRedrawsTheRowsAndTakesTheCoverAway) {
    Contestants t("a", {contestant("a", 1)});
    // The cover is left active here, so the check at the end fails unless the update switches it
    // off.
    t.view.CoverObject = &t.box(t.root, "Cover", {0, 0, 1, 1}, false);
    t.model->Add({contestant("b", 9), contestant("a", 1)});
    // There is no mediator in this scene to pass on the model's event, so the update is called
    // directly.
    t.view.TourUserListUpdate();
    t.frame();
    // "a" falls from rank 1 to 2 behind the new "b", and the own row has to move with it.
    EXPECT_EQ(t.rows(), (Names{"1 P-b 9", "2 P-a 1", "own 2 P-a 1"}));
    EXPECT_FALSE(t.view.CoverObject->activeSelf());
}

// The pop-up in a room, without its list: buttons, cover and own row.
TourDiceUserListView& contestants(TourRoom& t) {
    return t.screen<TourDiceUserListView>([](engine::GameObject& root, TourDiceUserListView& v) {
        v.CloseButton = &root.createChild("Close").addComponent<ui::Button>();
        v.BtnBG = &root.createChild("Background").addComponent<ui::Button>();
        v.RefreshButton = &root.createChild("Refresh").addComponent<ui::Button>();
        auto& cover = root.createChild("Cover");
        // The cover starts switched off, so a test that finds it active knows the refresh put it
        // there.
        cover.setActive(false);
        v.CoverObject = &cover;
        v.myCellView = &Contestants::cell(root.createChild("Own"));
    });
}

TEST(TourDiceUserListMediator, AsksOnOpenRefreshesOnlyWhileBettingAndCloses) {
    TourRoom t;
    t.state(4);
    auto& v = contestants(t);
    // Opening asks for the list even in state 4; only the refresh button depends on the state.
    EXPECT_EQ(t.asked, Names{"115"});
    t.asked.clear();
    v.RefreshButton->press();
    // Outside betting a press does nothing at all: no request, no click and no cover that would
    // then wait for an answer.
    EXPECT_TRUE(t.asked.empty());
    EXPECT_TRUE(t.sounds->played.empty());
    EXPECT_FALSE(v.CoverObject->activeSelf());

    t.state(3);
    v.RefreshButton->press();
    EXPECT_EQ(t.asked, Names{"115"});
    EXPECT_EQ(t.sounds->played, Names{"click"});
    EXPECT_TRUE(v.CoverObject->activeSelf());
    // The list's answer takes the cover away and draws the own row.
    t.model<IDiceTourUserListModel>()->Add({contestant("me", 300)});
    // No frame runs between the answer and this check, so the cover has to go at once.
    EXPECT_FALSE(v.CoverObject->activeSelf());
    // The contestant's key "me" is that of the signed-in user, who is alone on the list and so
    // ranks first.
    EXPECT_EQ(v.myCellView->IndexText->text(), "1");
    // Without an answer the cover goes after 20 s; the closes work over it.
    v.RefreshButton->press();
    // With frames of 0.02 s, 1005 of them make 20.1 s, just past the limit.
    t.s.frame(1005);
    EXPECT_FALSE(v.CoverObject->activeSelf());
    t.asked.clear();
    v.RefreshButton->press();
    // The refresh has just put the cover up again, so both closes are pressed while it is active.
    v.CloseButton->press();
    v.BtnBG->press();
    EXPECT_EQ(t.asked, (Names{"115", "prefab_remove=DiceTourUserListPrefab",
                              "prefab_remove=DiceTourUserListPrefab"}));
}

TEST(TourDiceBarView, TextsOfTheKindThePoolsAndTheTimeLeft) {
    using B = TourDiceBarView;
    // Negative pools read as 0, values under a thousand are written out, 250000 becomes 250
    // thousands and 1500000 becomes 1.5 millions.
    for (auto [pool, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                              {-5, "0"},
                              {999, "999"},
                              {250000, "250k"},
                              {1500000, "1.5M"}}) {
        EXPECT_EQ(B::CoinPoolText(pool), text) << pool;
    }
    EXPECT_EQ(B::TourTypeText(DiceTourTypeCode::Easy), "Easy Tournament");
    // A kind without a name of its own is shown by its number.
    EXPECT_EQ(B::TourTypeText(static_cast<DiceTourTypeCode>(5)), "5 Tournament");
    // The hours stay from one hour up.
    for (auto [seconds, text] :
         {std::pair{3725, "1:02:05"}, std::pair{3600, "1:00:00"}, std::pair{599, "09:59"},
          std::pair{0, "00:00"}, std::pair{-3, "00:00"}, std::pair{90061, "25:01:01"}}) {
        EXPECT_EQ(TourDiceClockView::TimeLeftText(seconds), text) << seconds;
    }
}

// The bar with every part; the time reads "--:--" and the setting button is
// shown as the template leaves it (absent with withSetting false).
TourDiceBarView& bar(TourRoom& t, bool withSetting = true) {
    return t.screen<TourDiceBarView>([withSetting](engine::GameObject& root, TourDiceBarView& v) {
        auto text = [&root](const char* name) {
            return &root.createChild(name).addComponent<ui::Text>();
        };
        v.TxtTourType = text("Kind");
        v.TxtCoinValue = text("Coins");
        v.TxtGemValue = text("Gems");
        v.TimerText = text("Time");
        // A text the clock would never write, so a test can tell whether the time has been drawn
        // yet.
        v.TimerText->setText("--:--");
        v.GemObj = &root.createChild("GemHolder");
        v.UserListButton = &root.createChild("Contestants").addComponent<ui::Button>();
        if (withSetting) {
            v.SettingButton = &root.createChild("Setting").addComponent<ui::Button>();
        }
    });
}

TEST(TourDiceBarMediator, DrawsTheItemAndFollowsEveryUpdate) {
    TourRoom t;
    // Each pool is the default prize plus the registrations: 1000000 + 500000 gives "1.5M", and
    // 1000 + 250 gives 1250 gems. The gems are not shortened to thousands.
    t.tour([](DiceTourItem& i) {
        i.Type = DiceTourTypeCode::Killer;
        i.DefaultPrizeCoin = 1000000;
        i.TotalCostToRegister = 500000;
        i.DefaultPrizeGem = 1000;
        i.TotalGemCostToRegister = 250;
    });
    auto& v = bar(t);
    EXPECT_EQ(v.TxtTourType->text(), "Killer Tournament");
    EXPECT_EQ(v.TxtCoinValue->text(), "1.5M");
    EXPECT_EQ(v.TxtGemValue->text(), "1250");
    EXPECT_TRUE(v.GemObj->activeSelf());
    // Only the kind is set, and the pools are back at zero. Coins then read "0", while the gems go
    // blank and their holder is hidden.
    t.tour([](DiceTourItem& i) { i.Type = DiceTourTypeCode::Free; });
    EXPECT_EQ(v.TxtTourType->text(), "Free Tournament");
    EXPECT_EQ(v.TxtCoinValue->text(), "0");
    EXPECT_EQ(v.TxtGemValue->text(), "");
    EXPECT_FALSE(v.GemObj->activeSelf());
}

TEST(TourDiceBarMediator, TheSettingButtonIsAnAdministratorsAndOpensByState) {
    struct Row {
        const char* role;
        bool withSetting;
        std::int32_t state;
        Names asked;
    };
    // The state chooses the screen: 17 opens the settings, 15 the host controls. The last two rows
    // expect nothing, once for a player and once for a bar that has no such button.
    const Row rows[] = {
        {"admin", true, 17, {"prefab_add=DiceTourSettingPrefab"}},
        {"admin", true, 15, {"prefab_add=DiceTourControllerPrefab"}},
        {"", true, 17, {}},
        {"admin", false, 17, {}},
    };
    for (const Row& r : rows) {
        TourRoom t;
        // The user is replaced before the bar is made, so the role is known when the bar decides
        // about the button.
        t.mainUser->UserItem(
            std::make_shared<protocol::UserItem>(common::testing::user("me", "Me", r.role)));
        auto& v = bar(t, r.withSetting);
        t.state(r.state);
        // The state change may have asked for screens itself; only what the press asks for is of
        // interest.
        t.asked.clear();
        // Null in the row without the button, where the check is just that the bar works without
        // it.
        if (auto* setting = v.SettingButton.get()) {
            EXPECT_EQ(setting->gameObject().activeSelf(), std::string(r.role) == "admin");
            // Shown by force, a player's button still has no handler.
            setting->gameObject().setActive(true);
            setting->press();
        }
        EXPECT_EQ(t.asked, r.asked) << r.role << r.withSetting << r.state;
        // The settings button makes no click, unlike the contestants' button in the next test.
        EXPECT_TRUE(t.sounds->played.empty());
    }
}

TEST(TourDiceBarMediator, TheContestantsButtonOpensTheListWithAClick) {
    TourRoom t;
    bar(t).UserListButton->press();
    EXPECT_EQ(t.asked, Names{"prefab_add=DiceTourUserListPrefab"});
    EXPECT_EQ(t.sounds->played, Names{"click"});
}

TEST(TourDiceClockMediator, BarAndClockShowThePlayClockWithItsHours) {
    TourRoom t;
    auto& b = bar(t);
    auto& clock = t.screen<TourDiceClockView>([](engine::GameObject& root, TourDiceClockView& v) {
        v.TimerText = &root.createChild("Time").addComponent<ui::Text>();
        v.TimerText->setText("--:--");
    });
    // Created while the play clock stands: the template's text stays.
    t.s.frame(60);
    // 60 frames pass, yet both texts keep the template's dashes, so nothing is written while the
    // clock doesn't run.
    EXPECT_EQ(b.TimerText->text(), "--:--");
    EXPECT_EQ(clock.TimerText->text(), "--:--");
    t.state(15);
    // The clock is given 3726 s. 51 frames of 0.02 s make 1.02 s, so one second is counted off,
    // and the 3725 s left read "1:02:05".
    t.tour([](DiceTourItem& i) {
        i.IsTourStarting = true;
        i.TimeLeftToPlay = 3726;
    });
    t.s.frame(51);
    EXPECT_EQ(b.TimerText->text(), "1:02:05");
    EXPECT_EQ(clock.TimerText->text(), "1:02:05");
    t.tour([](DiceTourItem& i) { i.IsTourStarting = false; });
    // Checked without a frame in between: stopping the tournament has to reach both texts at once.
    EXPECT_EQ(b.TimerText->text(), "00:00");
    EXPECT_EQ(clock.TimerText->text(), "00:00");
}

}  // namespace
}  // namespace quorva::games::dice
