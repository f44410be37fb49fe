/*
 * Fills in the tournament set-up form as a user would, submits it and checks the item that event
 * 108 carries. Form holds the room, a fixed clock and the items sent so far; its constructor sets
 * the clock before it opens the screen, because the date field starts on the clock's day. Tests
 * choose options by label, call submit() and compare the last item, or check that none was added.
 * The table from V::Choices() both builds the dropdowns and gives the order in which the last test
 * reads them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "games/dice/tournament/TourDiceSetting/TourDiceSettingView.h"
#include "games/dice/views/DiceViewsInstall.h"
#include "tests/games/dice/tournament/TourScreensFixture.h"

namespace quorva::games::dice {
namespace {

using namespace std::chrono;
using testing::DiceTourTypeCode;
using testing::TourRoom;
using V = TourDiceSettingView;
using Names = std::vector<std::string>;

// The form with every part its class names, in a room whose clock reads
// Tuesday 2024-05-07 17:00:20 local time; what 108 carries is kept.
struct Form {
    TourRoom t;
    std::vector<DiceTourItem> sent;
    // The form opened last; open() points it at a new copy.
    V* v = nullptr;
    // 10:00:20 UTC, which the offset of seven hours turns into 17:00:20 local time.
    engine::UtcTime now = sys_days{2024y / May / 7} + 10h + 20s;

    Form() {
        // Must come before open(), since copying a template remaps its references through the
        // global registry.
        RegisterDiceViewClasses(ui::ClassRegistry::global());
        t.s.clock.setUtcNow(now);
        t.s.clock.setUtcOffset(7h);
        // The room's own notes cover 109 to 115, so 108 needs this listener. It stores a copy, as
        // the pointer is only borrowed from the event.
        t.room.Dispatcher().addListener(108, [this](const ioc::Event& e) {
            if (const auto* item = e.dataAs<DiceTourItem>()) {
                sent.push_back(*item);
            }
        });
        open();
    }
    void open() {
        v = &t.screen<V>([](engine::GameObject& root, V& v) {
            auto button = [&root](const char* name) {
                return &root.createChild(name).addComponent<ui::Button>();
            };
            v.ClickButton = button("Close");
            v.BGCloseButton = button("Background");
            v.TourInitializeButton = button("Submit");
            v.BtnCalendar = button("CalendarButton");
            v.TxtCalendar = &root.createChild("Date").addComponent<ui::Text>();
            v.ErrorText = &root.createChild("Error").addComponent<ui::Text>();
            auto& calendar = root.createChild("Calendar");
            v.Calendar = &calendar.addComponent<CalendarController>();
            v.Calendar->_calendarPanel = &calendar.createChild("Panel");
            // The calendar writes into the same text that the form reads as its start date, so
            // setting that text in a test stands for picking a day.
            v.Calendar->TxtTarget = v.TxtCalendar;
            for (const V::Choice& c : V::Choices()) {
                // The table holds pointers to members, so a choice added to it gets its dropdown
                // here without a change to this code.
                v.*c.list = &root.createChild("List").addComponent<ui::Dropdown>();
            }
        });
    }
    // Picks the option of that label.
    void pick(engine::Ref<ui::Dropdown> V::*list, std::string_view label) {
        auto& d = *(v->*list);
        for (int i = 0; i < d.optionCount(); ++i) {
            if (d.options()[static_cast<std::size_t>(i)] == label) {
                d.setValue(i);
                return;
            }
        }
        // This failure does not stop the test; the list keeps its old value and later checks may
        // fail as well.
        ADD_FAILURE() << "no option " << label;
    }
    // Submits at `now` exactly (frames move the clock on).
    void submit() {
        t.s.clock.setUtcNow(now);
        v->TourInitializeButton->press();
    }
};

TEST(TourDiceSettingView, SubmittingTheDefaultsSendsTheFormsItem) {
    Form f;
    EXPECT_EQ(f.v->TxtCalendar->text(), "2024-05-07");
    f.submit();
    ASSERT_EQ(f.sent.size(), 1U);
    const DiceTourItem& i = f.sent[0];
    EXPECT_EQ(i.Type, DiceTourTypeCode::Free);
    // The defaults mean today at 12 AM, long past at 17:00:20, so the tour gets the quick start of
    // 60 seconds.
    EXPECT_EQ(i.TimeToStartTheTourInSec, 60);
    EXPECT_EQ(i.TourTimeInSec, 3600);
    EXPECT_EQ(i.Winner1Percent, 70);
    EXPECT_EQ(i.Winner2Percent, 20);
    EXPECT_EQ(i.Winner3Percent, 10);
    // Each B on a label counts as 1,000 in the item: "5B" gives 5000 here, "100B Coins" gives
    // 100000 and "2B" gives 2000.
    EXPECT_EQ(i.TourCredit, 5000);
    EXPECT_EQ(i.DefaultPrizeCoin, 100000);
    EXPECT_EQ(i.DefaultPrizeGem, 0);
    EXPECT_EQ(i.IpLimited, 5);
    EXPECT_EQ(i.CostToRegister, 2000);
    EXPECT_FALSE(i.IsRepeatedTour);
    // The start travels only as a number of seconds; the date field stays at its default.
    EXPECT_EQ(i.TourDateTime, json::DateTime());
    // A second submit sends a second set-up.
    f.submit();
    EXPECT_EQ(f.sent.size(), 2U);
}

TEST(TourDiceSettingView, StartTimeFromTheDateTheHourAndTheMinute) {
    struct Row {
        const char* name;
        const char* date;
        const char* hour;
        const char* minute;
        // The chosen local time minus the present one, or 60 when that time is not later than now.
        std::int32_t seconds;
    };
    const Row rows[] = {
        // 19 h 29 min 40 s from 17:00:20 to tomorrow 12:30.
        {"tomorrow at midday and a half", "2024-05-08", "12 PM", "30 Minutes", 70180},
        {"midnight tonight", "2024-05-08", "12 AM", "0 Minute", 6 * 3600 + 59 * 60 + 40},
        // 18:00 today, minute 0 written as one digit.
        {"a whole hour today", "2024-05-07", "06 PM", "0 Minute", 3580},
        {"earlier today", "2024-05-07", "05 PM", "0 Minute", 60},
        {"a date in the past", "2023-01-01", "11 PM", "45 Minutes", 60},
    };
    for (const Row& r : rows) {
        // A new form for each row keeps one row's choices out of the next.
        Form f;
        f.v->TxtCalendar->setText(r.date);
        f.pick(&V::HourDropdown, r.hour);
        f.pick(&V::MinDropdown, r.minute);
        f.submit();
        ASSERT_EQ(f.sent.size(), 1U) << r.name;
        EXPECT_EQ(f.sent[0].TimeToStartTheTourInSec, r.seconds) << r.name;
    }
    // A start at the present second is a quick start too.
    Form f;
    // 11:00 UTC is 18:00 local, so the wait for "06 PM" is exactly 0 and falls on the quick-start
    // side. submit() puts the clock on this new value.
    f.now = sys_days{2024y / May / 7} + 11h;
    f.pick(&V::HourDropdown, "06 PM");
    f.submit();
    EXPECT_EQ(f.sent.at(0).TimeToStartTheTourInSec, 60);
}

TEST(TourDiceSettingView, ChoicesRepeatSharesAndAnUnreadableDate) {
    Form f;
    EXPECT_EQ(f.v->HourDropdown->options().front(), "12 AM");
    // Position 0 is midnight and position 12 is noon, so "12 AM" must not be read as hour 12.
    EXPECT_EQ(f.v->HourDropdown->options()[12], "12 PM");
    EXPECT_EQ(f.v->HourDropdown->optionCount(), 24);
    f.pick(&V::RepeateDropdown, "Yes");
    f.pick(&V::TourTypeDropdown, "Killer");
    f.pick(&V::TourTimeDropdown, "30 Mins");
    f.pick(&V::PrizeGemDropdown, "50 Gem");
    f.submit();
    ASSERT_EQ(f.sent.size(), 1U);
    EXPECT_TRUE(f.sent[0].IsRepeatedTour);
    EXPECT_EQ(f.sent[0].Type, DiceTourTypeCode::Killer);
    EXPECT_EQ(f.sent[0].TourTimeInSec, 1800);
    EXPECT_EQ(f.sent[0].DefaultPrizeGem, 50);

    // 70 + 40 + 30: refused on the form; 100 in all goes.
    f.pick(&V::Winner2Dropdown, "40 Percent");
    f.pick(&V::Winner3Dropdown, "30 Percent");
    f.submit();
    // The count is still the one from the first submit: a refused form sends nothing.
    EXPECT_EQ(f.sent.size(), 1U);
    EXPECT_EQ(f.v->ErrorText->text(), V::SHARES_TOO_HIGH);
    // 50 + 40 + 10 is exactly 100, the highest sum let through; the accepted submit also clears
    // the error line.
    f.pick(&V::Winner1Dropdown, "50 Percent");
    f.pick(&V::Winner3Dropdown, "10 Percent");
    f.submit();
    EXPECT_EQ(f.sent.size(), 2U);
    EXPECT_EQ(f.v->ErrorText->text(), "");

    // This is not in the year-month-day form of the field, so the submit sends nothing.
    f.v->TxtCalendar->setText("7 May");
    f.submit();
    EXPECT_EQ(f.sent.size(), 2U);
}

TEST(TourDiceSettingMediator, ClosesAndAReopenedFormIsBackOnItsDefaults) {
    Form f;
    // The form's calendar is its own copy's, and opens from the button.
    auto* panel = f.v->Calendar->_calendarPanel.get();
    // Comparing addresses proves that the reference was remapped to this copy; a stale one would
    // open the template's panel.
    ASSERT_EQ(panel, f.v->gameObject().findChild("Calendar")->findChild("Panel"));
    EXPECT_FALSE(panel->activeSelf());
    f.v->BtnCalendar->press();
    EXPECT_TRUE(panel->activeSelf());
    // Two lists leave their defaults, so the check after reopening cannot pass merely because
    // nothing had changed.
    f.pick(&V::RepeateDropdown, "Yes");
    f.pick(&V::HourDropdown, "06 PM");
    f.v->ClickButton->press();
    f.v->BGCloseButton->press();
    EXPECT_EQ(f.t.asked, (Names{"prefab_remove=DiceTourSettingPrefab",
                                "prefab_remove=DiceTourSettingPrefab"}));
    f.open();
    Names chosen;
    // Labels are read in table order, so the expected list below has to follow any reordering of
    // the table.
    for (const V::Choice& c : V::Choices()) {
        const auto& d = *(f.v->*c.list);
        chosen.push_back(d.options()[static_cast<std::size_t>(d.value())]);
    }
    EXPECT_EQ(chosen, (Names{"No", "5 IPs", "12 AM", "0 Minute", "60 Mins", "Free", "100B Coins",
                             "0 Gem", "70 Percent", "20 Percent", "10 Percent", "5B", "2B"}));
}

}  // namespace
}  // namespace quorva::games::dice
