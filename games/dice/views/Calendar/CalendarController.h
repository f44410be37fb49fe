#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// A month calendar over a form: a 6 by 7 grid (Sunday first) made from its
// first cell, paging by month and year (never before the current month or
// year, "now" from the scene's clock), writing the tapped day as
// year-month-day into its target text and closing. Reads no model.
class CalendarController : public ui::View<CalendarController> {
  public:
    static constexpr int kCells = 42;

    void onStart() override;

    void ShowCalendar();
    void YearPrev();
    void YearNext();
    void MonthPrev();
    void MonthNext();
    void OnDateItemClick(const std::string& day);
    std::string GetTargetDate() const;

    // The shown page's month.
    std::chrono::year_month shown() const { return page_; }
    // Made in onStart; the first is the template cell.
    const std::vector<engine::Ref<ui::Button>>& dateItems() const { return dateItems_; }

    engine::Ref<engine::GameObject> _calendarPanel;
    engine::Ref<ui::Text> _yearNumText;
    engine::Ref<ui::Text> _monthNumText;
    engine::Ref<ui::Button> _item;
    engine::Ref<ui::Text> TxtTarget;

  private:
    void CreateCalendar();
    std::chrono::year_month today() const;
    void page(std::chrono::year_month to);

    std::vector<engine::Ref<ui::Button>> dateItems_;
    std::chrono::year_month page_{std::chrono::year{1970}, std::chrono::month{1}};
};

}  // namespace quorva::games::dice
