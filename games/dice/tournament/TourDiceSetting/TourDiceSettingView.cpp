/*
 * Fills the form's drop-downs from fixed option tables and turns the selections into a tournament
 * item on submit. kChoices ties each list to its options and default: Init fills from it, and
 * Selected goes back through the same row from a position to a value. Submit joins the date text
 * with the hour and minute, checks the start and the shares, and dispatches the item to the
 * mediator.
 */
#include "games/dice/tournament/TourDiceSetting/TourDiceSettingView.h"

#include <chrono>
#include <string>
#include <vector>

#include "games/dice/tournament/TourDates.h"
#include "games/dice/tournament/TourTexts.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"

namespace quorva::games::dice {
namespace {

using tour_texts::Write;

using V = TourDiceSettingView;

const OptionItem kRepeat[] = {{"Yes", 1}, {"No", 0}};
const OptionItem kIp[] = {{"1 IP", 1},    {"2 IPs", 2},   {"3 IPs", 3},   {"5 IPs", 5},
                          {"10 IPs", 10}, {"30 IPs", 30}, {"50 IPs", 50}, {"100 IPs", 100}};
// Midnight and midday read as they are on a 12-hour clock.
const OptionItem kHour[] = {
    {"12 AM", 0},  {"01 AM", 1},  {"02 AM", 2},  {"03 AM", 3},  {"04 AM", 4},  {"05 AM", 5},
    {"06 AM", 6},  {"07 AM", 7},  {"08 AM", 8},  {"09 AM", 9},  {"10 AM", 10}, {"11 AM", 11},
    {"12 PM", 12}, {"01 PM", 13}, {"02 PM", 14}, {"03 PM", 15}, {"04 PM", 16}, {"05 PM", 17},
    {"06 PM", 18}, {"07 PM", 19}, {"08 PM", 20}, {"09 PM", 21}, {"10 PM", 22}, {"11 PM", 23}};
const OptionItem kMinute[] = {
    {"0 Minute", 0}, {"15 Minute", 15}, {"30 Minutes", 30}, {"45 Minutes", 45}};
const OptionItem kTourTime[] = {{"10 Mins", 10}, {"15 Mins", 15}, {"20 Mins", 20},  {"30 Mins", 30},
                                {"60 Mins", 60}, {"90 Mins", 90}, {"120 Mins", 120}};
// The values are cast straight to DiceTourTypeCode on submit, so they have to follow that enum's
// numbering.
const OptionItem kTourType[] = {{"Free", 1}, {"Easy", 2}, {"Killer", 3}};
// Values count millions of coins, so 1B is 1000 and 500B is 500000. The credit and cost lists
// below use the same unit.
const OptionItem kPrize[] = {{"0 M Coins", 0},       {"50 M Coins", 50},    {"100 M Coins", 100},
                             {"500 M Coins", 500},   {"1B Coins", 1000},    {"10B Coins", 10000},
                             {"20B Coins", 20000},   {"50B Coins", 50000},  {"100B Coins", 100000},
                             {"200B Coins", 200000}, {"500B Coins", 500000}};
const OptionItem kPrizeGem[] = {{"0 Gem", 0},     {"10 Gem", 10},   {"20 Gem", 20},
                                {"50 Gem", 50},   {"100 Gem", 100}, {"200 Gem", 200},
                                {"300 Gem", 300}, {"500 Gem", 500}};
// The three share lists are chosen independently and can reach 100 + 40 + 30 = 170, which is why
// submit checks their sum.
const OptionItem kWinner1[] = {{"50 Percent", 50}, {"60 Percent", 60}, {"70 Percent", 70},
                               {"80 Percent", 80}, {"90 Percent", 90}, {"100 Percent", 100}};
const OptionItem kWinner2[] = {{"0 Percent", 0},
                               {"10 Percent", 10},
                               {"20 Percent", 20},
                               {"30 Percent", 30},
                               {"40 Percent", 40}};
const OptionItem kWinner3[] = {
    {"0 Percent", 0}, {"10 Percent", 10}, {"20 Percent", 20}, {"30 Percent", 30}};
const OptionItem kTourCredit[] = {{"1M", 1},    {"10M", 10},    {"100M", 100},   {"1B", 1000},
                                  {"5B", 5000}, {"10B", 10000}, {"100B", 100000}};
const OptionItem kCost[] = {{"1B", 1000}, {"2B", 2000}, {"5B", 5000}, {"10B", 10000}};

// The last figure is a position in the options, not a value: 8 in the prize list is 100B Coins,
// and 1 in the repeat list is "No". The default shares come to 70 + 20 + 10, exactly 100. Adding
// or reordering options can shift a default.
const V::Choice kChoices[] = {
    {&V::RepeateDropdown, kRepeat, 1},      {&V::IPDropdown, kIp, 3},
    {&V::HourDropdown, kHour, 0},           {&V::MinDropdown, kMinute, 0},
    {&V::TourTimeDropdown, kTourTime, 4},   {&V::TourTypeDropdown, kTourType, 0},
    {&V::PrizeDropdown, kPrize, 8},         {&V::PrizeGemDropdown, kPrizeGem, 0},
    {&V::Winner1Dropdown, kWinner1, 2},     {&V::Winner2Dropdown, kWinner2, 2},
    {&V::Winner3Dropdown, kWinner3, 1},     {&V::TourCreditDropdown, kTourCredit, 4},
    {&V::CostToRegisterDropdown, kCost, 1},
};

}  // namespace

std::span<const V::Choice> TourDiceSettingView::Choices() {
    return kChoices;
}

void TourDiceSettingView::Init() {
    for (auto* b : {ClickButton.get(), BGCloseButton.get()}) {
        if (b != nullptr) {
            b->onClick.replace([this] { ClickClose(); });
        }
    }
    if (auto* b = TourInitializeButton.get()) {
        b->onClick.replace([this] { TourInitializeButtonClick(); });
    }
    TourItemUpdate();
    // Each list is emptied before it is filled, so a second Init does not double the options. A
    // missing list is skipped and the others still work; Selected then reads 0 for it.
    for (const Choice& c : kChoices) {
        auto* list = (this->*c.list).get();
        if (list == nullptr) {
            log::warning("TourDiceSettingView:: a choice list is missing");
            continue;
        }
        list->clearOptions();
        std::vector<std::string> labels;
        for (const OptionItem& o : c.options) {
            labels.push_back(o.Label);
        }
        list->addOptions(labels);
    }
    // A default is a position among the options, so it is set only once they are in.
    for (const Choice& c : kChoices) {
        if (auto* list = (this->*c.list).get()) {
            list->setValue(c.defaultPosition);
        }
    }
    if (auto* b = BtnCalendar.get()) {
        b->onClick.replace([this] {
            if (auto* calendar = Calendar.get()) {
                calendar->ShowCalendar();
            }
        });
    }
    Write(ErrorText, std::string());
    // The clock comes from the scene; without one the date text stays as it was.
    if (const auto* s = scene()) {
        Write(TxtCalendar, TourDates::Day(s->clock().localNow()));
    }
}

// Only logs the start time of the model's item. The lists are not touched, so an update during
// editing leaves the host's choices alone.
void TourDiceSettingView::TourItemUpdate() {
    const auto& item = TourModel ? TourModel->DiceTourItem() : nullptr;
    log::info("TourDiceSettingView:: TimeToStartTheTourInSec " +
              (item ? std::to_string(item->TimeToStartTheTourInSec) : std::string("none")));
}

void TourDiceSettingView::ClickClose() {
    viewDispatcher().dispatch(CLICK_EVENT);
}

// Finds the row by comparing widgets, then reads its options at the drop-down's position: position
// 4 of the tour times gives 60.
std::int32_t TourDiceSettingView::Selected(const engine::Ref<ui::Dropdown>& list) const {
    const auto* l = list.get();
    if (l == nullptr) {
        return 0;
    }
    for (const Choice& c : kChoices) {
        if ((this->*c.list).get() == l) {
            // A negative position turns into a huge unsigned number, so the one range test catches
            // it as well as a position past the end.
            const auto at = static_cast<std::size_t>(l->value());
            return at < c.options.size() ? c.options[at].Value : 0;
        }
    }
    return 0;
}

void TourDiceSettingView::TourInitializeButtonClick() {
    // Hour and minute are joined without padding: 1 PM and 0 minutes add " 13:0" to the date, so
    // ReadLocal is given one-digit parts.
    const std::string text = (TxtCalendar ? TxtCalendar->text() : std::string()) + " " +
                             std::to_string(Selected(HourDropdown)) + ":" +
                             std::to_string(Selected(MinDropdown));
    const auto start = TourDates::ReadLocal(text);
    const auto* s = scene();
    if (!start || s == nullptr) {
        log::warning("TourDiceSettingView:: unreadable start \"" + text + "\"");
        return;
    }
    const std::int32_t w1 = Selected(Winner1Dropdown);
    const std::int32_t w2 = Selected(Winner2Dropdown);
    const std::int32_t w3 = Selected(Winner3Dropdown);
    // Only a sum above 100 is refused: 70 + 40 + 30 = 140 stops here, while 50 + 0 + 0 passes.
    if (w1 + w2 + w3 > 100) {
        Write(ErrorText, std::string(SHARES_TOO_HIGH));
        return;
    }
    Write(ErrorText, std::string());
    // The cast drops fractions, so a start less than a second ahead counts as 0 and gets the quick
    // start. A start 90 seconds ahead is sent as 90, one ten minutes ago as 60.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(*start - s->clock().localNow()).count();
    DiceTourItem item;
    item.Type = static_cast<protocol::DiceTourTypeCode>(Selected(TourTypeDropdown));
    item.TimeToStartTheTourInSec =
        seconds > 0 ? static_cast<std::int32_t>(seconds) : kQuickStartSeconds;
    // The list holds minutes and the item seconds: 60 Mins becomes 3600.
    item.TourTimeInSec = Selected(TourTimeDropdown) * 60;
    item.Winner1Percent = w1;
    item.Winner2Percent = w2;
    item.Winner3Percent = w3;
    item.TourCredit = Selected(TourCreditDropdown);
    item.DefaultPrizeCoin = Selected(PrizeDropdown);
    item.DefaultPrizeGem = Selected(PrizeGemDropdown);
    item.IpLimited = Selected(IPDropdown);
    item.CostToRegister = Selected(CostToRegisterDropdown);
    item.IsRepeatedTour = Selected(RepeateDropdown) > 0;
    viewDispatcher().dispatch(TourInitialize_EVENT, item);
}

}  // namespace quorva::games::dice
