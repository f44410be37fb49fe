/*
 * Builds a grid of day buttons by cloning the first cell and redraws it whenever the page changes.
 * onStart makes the cells, opens on the current month and hides the panel; the paging methods then
 * move page_ through page(), which redraws. A tap reads the day from the cell's own label and
 * joins it to the year and month texts, so the written date comes from what is on the screen.
 */
#include "games/dice/views/Calendar/CalendarController.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quorva::games::dice {
namespace {

using std::chrono::months;
using std::chrono::year_month;
using std::chrono::years;

// Pads with a zero: 5 becomes "05" and 12 stays "12".
std::string twoDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u", value);
    return text;
}

void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

std::string labelOf(const ui::Button& cell) {
    const auto* label = cell.gameObject().getComponentInChildren<ui::Text>(true);
    return label != nullptr ? label->text() : std::string();
}

}  // namespace

void CalendarController::onStart() {
    // A repeated start would otherwise list the old cells as well.
    dateItems_.clear();
    if (auto* first = _item.get()) {
        dateItems_.push_back(_item);
        // The first cell reads its label at tap time like the made ones.
        first->onClick.replace([this, first] { OnDateItemClick(labelOf(*first)); });
        auto* rect = first->gameObject().getComponent<ui::RectTransform>();
        const ui::Vec2 at = rect != nullptr ? rect->anchoredPosition() : ui::Vec2{};
        const ui::Vec2 size = rect != nullptr ? rect->size() : ui::Vec2{};
        engine::GameObject* parent = first->gameObject().parent();
        for (int n = 2; n <= kCells; ++n) {
            auto& cell = scene()->instantiate(first->gameObject(), parent);
            cell.setName("Item" + twoDigits(static_cast<unsigned>(n)));
            if (auto* r = cell.getComponent<ui::RectTransform>()) {
                // Cells run left to right in rows of seven. For n = 9, (9 - 1) % 7 = 1 and (9 - 1)
                // / 7 = 1, so the cell sits one width right of the first and one height below it.
                r->setAnchoredPosition({at.x + static_cast<float>((n - 1) % 7) * size.x,
                                        at.y - static_cast<float>((n - 1) / 7) * size.y});
            }
            auto* button = cell.getComponent<ui::Button>();
            // Each clone needs a handler that captures its own button, or a tap would report
            // another cell's label.
            button->onClick.replace([this, button] { OnDateItemClick(labelOf(*button)); });
            dateItems_.emplace_back(button);
        }
    }
    // CreateCalendar reads page_, so the month has to be set first.
    page_ = today();
    CreateCalendar();
    if (auto* panel = _calendarPanel.get()) {
        panel->setActive(false);
    }
}

year_month CalendarController::today() const {
    const auto day = std::chrono::floor<std::chrono::days>(scene()->clock().localNow());
    const std::chrono::year_month_day date{day};
    return {date.year(), date.month()};
}

void CalendarController::CreateCalendar() {
    using namespace std::chrono;
    const year_month_day first{page_ / 1};
    // c_encoding counts from 0 for Sunday to 6 for Saturday, which is the number of cells left
    // blank before day 1.
    const unsigned offset = weekday{sys_days{first}}.c_encoding();
    const unsigned days = static_cast<unsigned>((page_ / std::chrono::last).day());
    for (std::size_t k = 0; k < dateItems_.size(); ++k) {
        auto* cell = dateItems_[k].get();
        if (cell == nullptr) {
            continue;
        }
        // With an offset of 3 and 31 days, cell 0 gives -2 and is hidden, cell 3 is day 1 and cell
        // 33 is day 31. The longest case needs 6 + 31 = 37 cells, so 42 are enough.
        const int day = static_cast<int>(k) - static_cast<int>(offset) + 1;
        const bool shown = day >= 1 && day <= static_cast<int>(days);
        cell->gameObject().setActive(shown);
        // A hidden cell keeps its old label, which is rewritten once the cell is shown again.
        if (auto* label = cell->gameObject().getComponentInChildren<ui::Text>(true);
            shown && label) {
            label->setText(twoDigits(static_cast<unsigned>(day)));
        }
    }
    setText(_yearNumText, std::to_string(static_cast<int>(page_.year())));
    setText(_monthNumText, twoDigits(static_cast<unsigned>(page_.month())));
}

void CalendarController::page(year_month to) {
    page_ = to;
    CreateCalendar();
}

void CalendarController::ShowCalendar() {
    if (auto* panel = _calendarPanel.get()) {
        panel->setActive(true);
    }
}

void CalendarController::YearNext() {
    page(page_ + years{1});
}

void CalendarController::YearPrev() {
    if ((page_ - years{1}).year() >= today().year()) {
        page(page_ - years{1});
    }
}

void CalendarController::MonthNext() {
    page(page_ + months{1});
}

void CalendarController::MonthPrev() {
    // Month arithmetic carries into the year: January less one month is December of the year
    // before.
    if (page_ - months{1} >= today()) {
        page(page_ - months{1});
    }
}

void CalendarController::OnDateItemClick(const std::string& day) {
    const auto text = [](const engine::Ref<ui::Text>& t) { return t ? t->text() : std::string(); };
    // With "2030" and "03" on the page and "07" on the cell, the target reads "2030-03-07".
    setText(TxtTarget, text(_yearNumText) + "-" + text(_monthNumText) + "-" + day);
    if (auto* panel = _calendarPanel.get()) {
        panel->setActive(false);
    }
}

std::string CalendarController::GetTargetDate() const {
    return TxtTarget ? TxtTarget->text() : std::string();
}

}  // namespace quorva::games::dice
