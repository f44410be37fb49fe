/*
 * Covers the tournament lobby: the date and countdown texts, the prizes drawn from the tournament
 * item, the start time worked out from the start clock, and the contestants' panel with its cover.
 * Most tests open the lobby in a `TourRoom` and drive it through models, events and button
 * presses. The rows of names need a laid-out list, so they get a scene of their own, where the
 * model is filled first, then the view is told to update, and a frame runs before the rows are
 * read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "common/models/ICountDownClockModel.h"
#include "games/dice/models/DiceStartTourClockModel.h"
#include "games/dice/models/DiceTourUserListModel.h"
#include "games/dice/tournament/TourDates.h"
#include "games/dice/tournament/TourDiceInitialize/TourDiceInitializeView.h"
#include "games/dice/tournament/TourDiceUserList/TourUserGridCellVO.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using namespace std::chrono;
using testing::DiceTourTypeCode;
using testing::TourRoom;
using V = TourDiceInitializeView;
using Names = std::vector<std::string>;

// Tuesday 2024-05-07 17:00 local time, seven hours east of universal time.
void pin(engine::ManualClock& clock) {
    // 10:00 universal time plus 7 h is 17:00. Because the two differ, a start time written without
    // the offset would show up as seven hours too early.
    clock.setUtcNow(sys_days{2024y / May / 7} + 10h);
    clock.setUtcOffset(7h);
}

TEST(TourDates, CountDownStartAndWinnerDatesAndTheFormsDateText) {
    // The text before the time is the day count, or a single blank when there is no full day. 3723
    // s is 1 h, 2 min and 3 s; 86399 s is the last value without a day; "Days" starts at two.
    // Negative spans read as zero.
    const std::pair<std::int64_t, const char*> spans[] = {
        {3723, " 01:02:03"},
        {86399, " 23:59:59"},
        {86400, "1 Day 00:00:00"},
        {86405, "1 Day 00:00:05"},
        {172800, "2 Days 00:00:00"},
        {3 * 86400 + 10 * 3600, "3 Days 10:00:00"},
        {0, " 00:00:00"},
        {-5, " 00:00:00"},
    };
    for (auto [seconds, text] : spans) {
        EXPECT_EQ(TourDates::CountDown(seconds), text) << seconds;
    }
    const engine::LocalTime at{local_days{2021y / March / 5}.time_since_epoch() + 19h + 5min};
    // The blank before the line break is part of the expected text.
    EXPECT_EQ(TourDates::StartDate(at), "Friday, March 05, 2021 \n19:05");
    EXPECT_EQ(TourDates::WinnerDate(at), "Friday, 05 March 2021 7:05 PM");
    // 19:05 less 19 h is 00:05, and less 7 h it is 12:05. These are the two hours a twelve-hour
    // clock writes as 12, AM after midnight and PM after noon.
    EXPECT_EQ(TourDates::WinnerDate(at - 19h), "Friday, 05 March 2021 12:05 AM");
    EXPECT_EQ(TourDates::WinnerDate(at - 7h), "Friday, 05 March 2021 12:05 PM");
    EXPECT_EQ(TourDates::Day(at), "2021-03-05");

    // Hours and minutes may have one digit. Refused are a day that doesn't exist, a missing time,
    // a two-digit year, hour 24, trailing characters and an empty text.
    const std::pair<const char*, bool> texts[] = {
        {"2024-05-07 13:0", true},  {"2024-05-07 9:45", true},
        {"2024-02-30 1:0", false},  {"2024-05-07", false},
        {"24-05-07 1:0", false},    {"2024-05-07 24:0", false},
        {"2024-05-07 1:0x", false}, {"", false},
    };
    for (auto [text, readable] : texts) {
        EXPECT_EQ(TourDates::ReadLocal(text).has_value(), readable) << text;
    }
    // The minutes "0" are read as a number, so "13:0" is 13:00.
    EXPECT_EQ(TourDates::ReadLocal("2024-05-07 13:0"),
              engine::LocalTime{local_days{2024y / May / 7}.time_since_epoch() + 13h});
}

// The lobby with every part its class names, without its list.
V& lobby(TourRoom& t) {
    // The contestants' list is left unset, so the tests using this helper also show that the lobby
    // works without one.
    return t.screen<V>([](engine::GameObject& root, V& v) {
        auto text = [&root](const char* name) { return testing::part<ui::Text>(root, name); };
        auto button = [&root](const char* name) { return testing::part<ui::Button>(root, name); };
        v.TourTypeText = text("Kind");
        v.TourCostText = text("Cost");
        v.TxtTotalCoin = text("TotalCoin");
        v.TxtTotalGem = text("TotalGem");
        testing::placePrizes(root, v);
        v.TimerCountDown = text("CountDown");
        v.TimeDateStart = text("Start");
        v.ObjTotalGem = &root.createChild("TotalGemHolder");
        // The panel and, below, the cover are left active here. Hiding them is the lobby's own
        // task, which the mediator test checks right after opening.
        v.UserListPanel = &root.createChild("Panel");
        v.ArrowObj = &root.createChild("Arrow");
        v.CoverObject = &root.createChild("Cover");
        v.RegisterButton = button("Register");
        v.BtnTourUsers = button("Users");
        v.BtnRefresh = button("Refresh");
    });
}

// Gives the total's gem holder first, then those of the first, second and third prize, in the
// order of the rows' `shown`.
Names gemsShown(const V& v) {
    Names out;
    for (const auto* o :
         {v.ObjTotalGem.get(), v.ObjGem_1.get(), v.ObjGem_2.get(), v.ObjGem_3.get()}) {
        out.push_back(o->activeSelf() ? "shown" : "hidden");
    }
    return out;
}

TEST(TourDiceInitializeView, KindCostPrizesTotalsAndGemParts) {
    struct Row {
        const char* name;
        DiceTourTypeCode type;
        std::int64_t coins[3];
        std::int64_t gems[3];
        Names texts;
        Names shown;
    };
    // The totals add up the three prizes: 1000000 + 200000 + 34567 is 1,234,567 coins, and 100 +
    // 50 + 0 is 150 gems. A gem value of zero or less gives a blank text and a hidden part, so -1
    // and -4 show nothing, while coins are written even at 0 or -3. Kind 7 has no name and reads
    // "7 Tour".
    const Row rows[] = {
        {"easy with gems",
         DiceTourTypeCode::Easy,
         {1000000, 200000, 34567},
         {100, 50, 0},
         {"Easy Tour", "2,000", "1,234,567", "150", "1,000,000", "200,000", "34,567", "100", "50",
          ""},
         {"shown", "shown", "shown", "hidden"}},
        {"killer without gems",
         DiceTourTypeCode::Killer,
         {5, 0, 0},
         {0, 0, 0},
         {"Killer Tour", "2,000", "5", "", "5", "0", "0", "", "", ""},
         {"hidden", "hidden", "hidden", "hidden"}},
        {"an unnamed kind, negative prizes",
         static_cast<DiceTourTypeCode>(7),
         {-3, 0, 0},
         {-1, 0, -4},
         {"7 Tour", "2,000", "-3", "", "-3", "0", "0", "", "", ""},
         {"hidden", "hidden", "hidden", "hidden"}},
    };
    for (const Row& r : rows) {
        TourRoom t;
        t.tour([&r](DiceTourItem& i) {
            i.Type = r.type;
            i.CostToRegister = 2000;
            i.FirstWinnerPrize = r.coins[0];
            i.SecondWinnerPrize = r.coins[1];
            i.ThirdWinnerPrize = r.coins[2];
            i.FirstWinnerGemPrize = r.gems[0];
            i.SecondWinnerGemPrize = r.gems[1];
            i.ThirdWinnerGemPrize = r.gems[2];
        });
        auto& v = lobby(t);
        Names texts;
        // The order has to match `texts` in the rows: kind, cost, both totals, the three coin
        // prizes, then the three gem prizes.
        for (const auto* x :
             {&v.TourTypeText, &v.TourCostText, &v.TxtTotalCoin, &v.TxtTotalGem, &v.TxtCoin_1,
              &v.TxtCoin_2, &v.TxtCoin_3, &v.TxtGem_1, &v.TxtGem_2, &v.TxtGem_3}) {
            texts.push_back((*x)->text());
        }
        EXPECT_EQ(texts, r.texts) << r.name;
        EXPECT_EQ(gemsShown(v), r.shown) << r.name;
    }
    // A later item redraws the lobby.
    TourRoom t;
    auto& v = lobby(t);
    // The lobby is already open, so the new kind can only get there through the model's update.
    t.tour([](DiceTourItem& i) { i.Type = DiceTourTypeCode::Free; });
    EXPECT_EQ(v.TourTypeText->text(), "Free Tour");
}

TEST(TourDiceInitializeView, CountDownAndStartFollowTheStartClock) {
    TourRoom t;
    // The start time is the present time plus the countdown, so the clock must be fixed before the
    // lobby first draws.
    pin(t.s.clock);
    // The clock is fetched from the room's injector by name, so the test changes the instance the
    // lobby works with, not a copy.
    auto clock = t.room.Context()->injector().get<common::ICountDownClockModel>(
        DiceStartTourClockModel::NAME);
    clock->CurrentTime(90);
    auto& v = lobby(t);
    // 90 s are 1 min 30 s. Added to 17:00 they give 17:01:30, and the start text leaves the
    // seconds out.
    EXPECT_EQ(v.TimerCountDown->text(), " 00:01:30");
    EXPECT_EQ(v.TimeDateStart->text(), "Tuesday, May 07, 2024 \n17:01");
    clock->CurrentTime(86405);
    // The model is changed before the event goes out, so the two agree when the lobby redraws.
    // 86405 s are one day and 5 s, which moves the start to Wednesday, still at 17:00.
    t.room.Dispatcher().dispatch(ioc::EventKeyView(V::START_CLOCK_UPDATE), std::int32_t{86405});
    EXPECT_EQ(v.TimerCountDown->text(), "1 Day 00:00:05");
    EXPECT_EQ(v.TimeDateStart->text(), "Wednesday, May 08, 2024 \n17:00");
    // A stopped clock: a blank, 00:00:00 and the present time.
    clock->CurrentTime(-3);
    t.room.Dispatcher().dispatch(ioc::EventKeyView(V::START_CLOCK_UPDATE), std::int32_t{0});
    EXPECT_EQ(v.TimerCountDown->text(), " 00:00:00");
    // Neither the clock's -3 nor the event's 0 may move the start into the past; it reads the
    // present 17:00.
    EXPECT_EQ(v.TimeDateStart->text(), "Tuesday, May 07, 2024 \n17:00");
}

TEST(TourDiceInitializeMediator, RegisterUsersPanelRefreshAndTheCover) {
    TourRoom t;
    auto& v = lobby(t);
    // Unlike the contestants' pop-up, the lobby doesn't ask for the list when it opens, only when
    // its panel does.
    EXPECT_TRUE(t.asked.empty());
    EXPECT_FALSE(v.UserListPanel->activeSelf());
    EXPECT_FALSE(v.CoverObject->activeSelf());
    // The arrow follows the panel: 180 degrees while it is closed, 0 while it is open.
    EXPECT_EQ(v.ArrowObj->localEulerAngles().z, 180);

    v.RegisterButton->press();
    EXPECT_EQ(t.asked, Names{"prefab_add=TourUserRegisterPrefab"});
    EXPECT_EQ(t.sounds->played, Names{"click"});
    t.asked.clear();

    // Opening asks under the cover; the list's answer takes it away.
    v.BtnTourUsers->press();
    EXPECT_EQ(t.asked, Names{"115"});
    EXPECT_TRUE(v.UserListPanel->activeSelf());
    EXPECT_TRUE(v.CoverObject->activeSelf());
    EXPECT_EQ(v.ArrowObj->localEulerAngles().z, 0);
    // An empty list is an answer too and has to take the cover away.
    t.model<IDiceTourUserListModel>()->Add({});
    EXPECT_FALSE(v.CoverObject->activeSelf());
    // Refresh asks again; without an answer the cover goes after 20 s.
    v.BtnRefresh->press();
    // `asked` was not cleared after the panel opened, so the first "115" comes from opening and
    // the second from the refresh.
    EXPECT_EQ(t.asked, (Names{"115", "115"}));
    EXPECT_TRUE(v.CoverObject->activeSelf());
    // With frames of 0.02 s this is 20.1 s, just past the limit.
    t.s.frame(1005);
    EXPECT_FALSE(v.CoverObject->activeSelf());
    // Closing asks nothing.
    t.sounds->played.clear();
    v.BtnTourUsers->press();
    // Still the same two entries as before, so closing added none, though it does click.
    EXPECT_EQ(t.asked, (Names{"115", "115"}));
    EXPECT_EQ(t.sounds->played, Names{"click"});
    EXPECT_FALSE(v.UserListPanel->activeSelf());
    EXPECT_EQ(v.ArrowObj->localEulerAngles().z, 180);
    // A list while the panel is closed shows no cover.
    t.model<IDiceTourUserListModel>()->Add({});
    EXPECT_FALSE(v.CoverObject->activeSelf());
}

// The lobby's list in a 300-high window of 40-high "RowPrefab" rows.
struct LobbyRows : ui::testing::UiScene {
    // The members depend on each other in this order: `view` is a component of `root`, and `root`
    // is a child of the base scene's canvas.
    std::shared_ptr<DiceTourUserListModel> model = std::make_shared<DiceTourUserListModel>();
    engine::GameObject& root = box(canvas, "Lobby", {0, 0, 400, 400}, false);
    V& view = root.addComponent<V>();

    LobbyRows() {
        RegisterTourClasses(ui::ClassRegistry::global());
        // Set by hand, as no injector runs here, and needed before a test calls `Add`.
        model->dispatcher = std::make_shared<ioc::EventDispatcher>();
        auto& listObject = box(root, "Scroll", {0, 0, 300, 300});
        auto& list = listObject.addComponent<ui::ListView>();
        auto& area = listObject.addComponent<ui::ScrollArea>();
        auto& content = listObject.createChild("Content");
        // Fixes the content to the top edge at full width, so rows run downwards from the top of
        // the window.
        auto& c = ui::RectTransform::of(content);
        c.setAnchorMin({0, 1});
        c.setAnchorMax({1, 1});
        c.setPivot({0.5F, 1});
        area.setContent(&c);
        list.setScrollArea(&area);
        list.defaultItemHeight = 40;
        auto& row = box(root, "RowPrefab", {0, 0, 300, 40});
        auto& cell = row.addComponent<TourUserGridCellVO>();
        cell.ImgBG = row.getComponent<ui::Image>();
        // The order matters: index 0 of `ListUser` is the left name and index 1 the right one.
        for (const char* name : {"Left", "Right"}) {
            auto& text = box(row, name, {0, 0, 10, 10}, false).addComponent<ui::Text>();
            // A filler text that no row may keep. If the view left the unused right half alone,
            // "Cy|" would come out as "Cy|template".
            text.setText("template");
            cell.ListUser.push_back(&text);
        }
        row.setActive(false);
        list.setRowTemplate("RowPrefab", &row);
        // List, colours and model have to be in place before `Init`. The model is still empty
        // then, so each test adds its users and calls the update itself.
        view.mLoopListView = &list;
        view.Blue = ui::Color{0, 0, 1, 1};
        view.DarkBlue = ui::Color{0, 0, 0.5F, 1};
        view.DiceTourUserListModel = model;
        view.Init();
        frame();
    }
    void frame() { engine::runFrames(scene, clock, 0.02); }
    // Each shown row's "left|right", with the row's blue.
    Names rows() {
        Names out;
        for (int i = 0; i < view.mLoopListView->shownCount(); ++i) {
            auto& row = view.mLoopListView->shownByIndex(i)->gameObject();
            auto* cell = row.getComponent<TourUserGridCellVO>();
            // `to_string` writes six decimals, so the dark rows end in "0.500000" and the light
            // ones in "1.000000".
            out.push_back(cell->ListUser[0]->text() + "|" + cell->ListUser[1]->text() + " " +
                          std::to_string(cell->ImgBG->color().b));
        }
        return out;
    }
};

// Sets no key or credit, since the lobby's rows show names alone. `nullopt` stays a missing name
// here.
std::shared_ptr<DiceUserItem> named(std::optional<std::string> name) {
    auto u = std::make_shared<DiceUserItem>();
    u->UserName = std::move(name);
    return u;
}

TEST(TourDiceInitializeView, TwoNamesToARowInTheModelsOrder) {
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<DiceUserItem>> users;
        Names rows;
    };
    // Three names fill one row and half of the next, whose right side is blank. In the last case
    // the null entry is dropped before pairing, but the nameless user keeps a place, so
    // "<b>Di</b>" lands on the right. The shades alternate, starting with the dark one.
    const Row rows[] = {
        {"three in two rows",
         {named("Ann"), named("Bo"), named("Cy")},
         {"Ann|Bo 0.500000", "Cy| 1.000000"}},
        {"none, no rows", {}, {}},
        {"the model drops an absent entry; a nameless one, mark-up as text",
         {nullptr, named(std::nullopt), named("<b>Di</b>")},
         {"|<b>Di</b> 0.500000"}},
    };
    for (const Row& r : rows) {
        LobbyRows t;
        t.model->Add(r.users);
        t.view.TourUserListUpdate();
        t.frame();
        EXPECT_EQ(t.rows(), r.rows) << r.name;
        // `rows` counts only what is shown; this checks that the list itself holds no further,
        // unseen items.
        EXPECT_EQ(t.view.mLoopListView->itemCount(), static_cast<int>(r.rows.size())) << r.name;
    }
    LobbyRows t;
    t.model->Add({named("<i>x</i>")});
    t.view.TourUserListUpdate();
    t.frame();
    auto* cell =
        t.view.mLoopListView->shownByIndex(0)->gameObject().getComponent<TourUserGridCellVO>();
    // With rich text off, mark-up in a name is shown as typed.
    EXPECT_FALSE(cell->ListUser[0]->richText());
    // An index below the first item gives no row instead of reading outside the users.
    EXPECT_EQ(t.view.OnGetItemByIndex(*t.view.mLoopListView, -1), nullptr);
}

}  // namespace
}  // namespace quorva::games::dice
