#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "common/context/MediatedView.h"
#include "games/dice/models/IDiceTourModel.h"
#include "games/dice/models/OptionItem.h"
#include "games/dice/views/Calendar/CalendarController.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"

namespace quorva::games::dice {

// The host's set-up form: thirteen fixed option lists back on their defaults
// at every opening, the start date from the calendar, and a submit that
// builds a tournament item (a start at or before now becomes 60 seconds).
// Shares of the three places above 100 percent in all are refused on the
// form, and so is an unreadable date.
class TourDiceSettingView : public common::CloneableView<TourDiceSettingView> {
  public:
    static constexpr ioc::Key<> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr ioc::Key<DiceTourItem> TourInitialize_EVENT{"TourInitialize_EVENT"};
    static constexpr std::string_view SHARES_TOO_HIGH =
        "The winners' shares add up to more than 100 percent.";
    static constexpr std::int32_t kQuickStartSeconds = 60;

    // One choice list of the form: its drop-down, its options and the default's position.
    struct Choice {
        engine::Ref<ui::Dropdown> TourDiceSettingView::*list;
        std::span<const OptionItem> options;
        int defaultPosition;
    };
    // In the order the lists are filled.
    static std::span<const Choice> Choices();

    void Init();
    void TourItemUpdate();
    void ClickClose();
    void TourInitializeButtonClick();
    // The selected option's value of a list; 0 for a list that is missing.
    std::int32_t Selected(const engine::Ref<ui::Dropdown>& list) const;

    engine::Ref<ui::Button> ClickButton;
    engine::Ref<ui::Button> BGCloseButton;
    engine::Ref<ui::Button> TourInitializeButton;
    engine::Ref<ui::Button> BtnCalendar;
    engine::Ref<ui::Text> TxtCalendar;
    engine::Ref<ui::Text> TimerText;
    engine::Ref<ui::Text> ErrorText;
    engine::Ref<CalendarController> Calendar;
    engine::Ref<ui::Dropdown> RepeateDropdown;
    engine::Ref<ui::Dropdown> IPDropdown;
    engine::Ref<ui::Dropdown> HourDropdown;
    engine::Ref<ui::Dropdown> MinDropdown;
    engine::Ref<ui::Dropdown> TourTimeDropdown;
    engine::Ref<ui::Dropdown> TourTypeDropdown;
    engine::Ref<ui::Dropdown> PrizeDropdown;
    engine::Ref<ui::Dropdown> PrizeGemDropdown;
    engine::Ref<ui::Dropdown> Winner1Dropdown;
    engine::Ref<ui::Dropdown> Winner2Dropdown;
    engine::Ref<ui::Dropdown> Winner3Dropdown;
    engine::Ref<ui::Dropdown> TourCreditDropdown;
    engine::Ref<ui::Dropdown> CostToRegisterDropdown;

    engine::NotCopied<std::shared_ptr<IDiceTourModel>> TourModel;
};

}  // namespace quorva::games::dice
