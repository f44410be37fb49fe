/*
 * Sets up a calendar on a chosen day and checks its month pages, its paging limits and the date a
 * picked cell writes. The Calendar struct wires the controller to one sample cell and a few texts,
 * then runs a frame, during which the controller builds its cells. Tests page or press cells and
 * read back the shown month, the labels or the target text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "games/dice/views/Calendar/CalendarController.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::games::dice {
namespace {

using namespace std::chrono;
using ui::testing::UiScene;

// A calendar whose "now" is the given local day, set up by its first frame.
struct Calendar : UiScene {
    // These members are built in the order of their declaration, and both the controller and the
    // panel need root.
    engine::GameObject& root = box(canvas, "Form", {0, 0, 700, 500}, false);
    CalendarController& calendar = root.addComponent<CalendarController>();
    engine::GameObject& panel = box(root, "Panel", {0, 0, 700, 500}, false);

    explicit Calendar(year_month_day today) {
        // Noon with a zero offset keeps the local day equal to the given one.
        clock.setUtcNow(sys_days{today} + hours{12});
        clock.setUtcOffset(minutes{0});
        calendar._calendarPanel = engine::Ref<engine::GameObject>(&panel);
        calendar._yearNumText = text(root, "Year");
        calendar._monthNumText = text(root, "Month");
        calendar.TxtTarget = text(root, "Target");
        // The one cell supplied; the controller makes up the full set of 42 from it.
        auto& cell = box(panel, "Item01", {0, 400, 60, 40});
        calendar._item = engine::Ref<ui::Button>(&cell.addComponent<ui::Button>());
        box(cell, "Label", {0, 0, 60, 40}, false).addComponent<ui::Text>();
        // Comes last, because the controller needs the references above when it starts.
        frame();
    }
    static engine::Ref<ui::Text> text(engine::GameObject& at, const char* name) {
        return engine::Ref<ui::Text>(
            &box(at, name, {0, 0, 80, 30}, false).addComponent<ui::Text>());
    }
    // The shown cells' labels, "" for hidden ones, up to the last shown one.
    std::vector<std::string> page() const {
        std::vector<std::string> labels;
        std::size_t last = 0;
        for (const auto& cell : calendar.dateItems()) {
            const bool on = cell->gameObject().activeSelf();
            const auto* label = cell->gameObject().getComponentInChildren<ui::Text>(true);
            labels.push_back(on ? label->text() : "");
            // The size is taken after the push, so it is one past the shown cell, and the resize
            // below cuts only hidden cells at the end. Hidden ones at the front stay as "".
            last = on ? labels.size() : last;
        }
        labels.resize(last);
        return labels;
    }
};

TEST(CalendarController, PagesStartOnTheirWeekdayAndEndWithTheMonth) {
    struct Row {
        year_month_day today;
        // The first cell is the weekday counted from Sunday as 0, and the cell count adds the
        // month's days: 6 + 31 = 37 for March 2025.
        std::size_t firstCell, cells;
    };
    const Row rows[] = {
        {2026y / March / 7, 0, 31},     // begins on a Sunday
        {2025y / March / 1, 6, 37},     // begins on a Saturday, reaches the sixth row
        {2026y / February / 3, 0, 28},  // a common year's February from a Sunday: four rows
    };
    for (const Row& r : rows) {
        Calendar c(r.today);
        const auto labels = c.page();
        ASSERT_EQ(labels.size(), r.cells) << static_cast<int>(r.today.year());
        EXPECT_EQ(labels[r.firstCell], "01");
        EXPECT_EQ(labels.back(), std::to_string(r.cells - r.firstCell));
        // Six weeks of seven cells exist for every month; unused ones are hidden, not removed.
        EXPECT_EQ(c.calendar.dateItems().size(), 42U);
        EXPECT_FALSE(c.panel.activeSelf());
    }
    // Names count from 01, so index 8 is "Item09".
    EXPECT_EQ(Calendar(2026y / March / 7).calendar.dateItems()[8]->gameObject().name(), "Item09");
}

TEST(CalendarController, PagingStopsAtTheCurrentMonthAndYear) {
    Calendar c(2026y / December / 15);
    // Already on the current month, so the step back is ignored.
    c.calendar.MonthPrev();
    EXPECT_EQ(c.calendar.shown(), 2026y / December);
    c.calendar.MonthNext();
    c.calendar.MonthNext();
    c.calendar.MonthPrev();
    // Two steps forward cross the year's end to February 2027, and one back gives January.
    EXPECT_EQ(c.calendar.shown(), 2027y / January);
    c.calendar.YearPrev();
    // The year limit looks at the year alone: January 2026 is reachable although today is in
    // December 2026. The next step back would leave the current year and is ignored.
    EXPECT_EQ(c.calendar.shown(), 2026y / January);
    c.calendar.YearPrev();
    EXPECT_EQ(c.calendar.shown(), 2026y / January);
    c.calendar.YearNext();
    EXPECT_EQ(c.calendar.shown(), 2027y / January);
}

TEST(CalendarController, APickWritesTheShownDayAndCloses) {
    Calendar c(2026y / February / 20);
    c.calendar.ShowCalendar();
    EXPECT_TRUE(c.panel.activeSelf());
    c.calendar.MonthNext();  // March 2026 begins on a Sunday: cell 7 is day 07
    c.calendar.dateItems()[6]->press();
    EXPECT_EQ(c.calendar.GetTargetDate(), "2026-03-07");
    EXPECT_FALSE(c.panel.activeSelf());
    c.calendar.ShowCalendar();
    // The reopened calendar is still on March; a return to today's month would have given
    // 2026-02-01, as that February begins on a Sunday too.
    c.calendar.dateItems()[0]->press();
    EXPECT_EQ(c.calendar.GetTargetDate(), "2026-03-01");
}

}  // namespace
}  // namespace quorva::games::dice
