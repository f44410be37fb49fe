/*
 * Fills the screen's texts from the slot and user models and turns button presses into named
 * actions with optional data, sent through ActionView. Init must run before the buttons respond.
 * Each state change prints the state's name and runs the steps listed for it, which refresh the
 * win message or ask for prefabs to be added and removed. One pending flag links the two
 * directions: a spin press sets it, and the next state or a refusal clears it.
 */
#include "games/slots/layouts/desktop/SlotGameView.h"

#include <map>
#include <vector>

#include "games/slots/SlotPrefab.h"
#include "platform/log/Log.h"
#include "platform/ui/RichText.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {
namespace {

using protocol::SlotStateCode;

void put(engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) {
        text->setText(value);
    }
}

// Points with their money in brackets: 12 and 60 give "12($60)".
std::string pair(std::int64_t point, std::int64_t amount) {
    return std::to_string(point) + "($" + std::to_string(amount) + ")";
}

}  // namespace

void SlotGameView::Init() {
    wire(buyinButton, &SlotGameView::BuyInClick);
    wire(spinButton, &SlotGameView::SpinClick);
    wire(startBonusButton, &SlotGameView::StartBonusClick);
    wire(machineListButton, &SlotGameView::MachinelistClick);
    const std::shared_ptr<ISlotModel>& model = slotModel;
    const auto machine = model ? model->GetMachineItem() : nullptr;
    // A missing model, machine or id ends in an empty id, so the text is still written.
    put(MachineIdText, ui::escapeRichText(machine ? machine->MachineId.value_or("") : "") + " ");
}

void SlotGameView::StateChange(std::int32_t state) {
    // Any state counts as the answer to a spin, even one with no steps in the table, so the flag
    // is cleared before the lookup.
    spinPending_ = false;
    const auto code = static_cast<SlotStateCode>(state);
    put(StateText, "State:: " + protocol::codeText(code));
    using Step = std::function<void(SlotGameView&)>;
    auto add = [](std::string_view name) {
        return [name](SlotGameView& v) { v.raise(ADD_PREFAB_EVENT, std::string(name)); };
    };
    auto remove = [](std::string_view name) {
        return [name](SlotGameView& v) { v.raise(REMOVE_PREFAB_EVENT, std::string(name)); };
    };
    using P = SlotPrefab;
    // Built once and shared by every instance, which is why a step takes the view as an argument
    // instead of capturing it. Steps run in the listed order, so a bonus screen is removed before
    // its successor is added.
    static const std::map<SlotStateCode, std::vector<Step>> table{
        {SlotStateCode::state_show,
         {[](SlotGameView& v) { v.ShowMessage(); }, remove(P::BonusEndPrefab)}},
        {SlotStateCode::state_bonus_choosing, {add(P::BonusCardPrefab)}},
        {SlotStateCode::state_bonus_waiting_start,
         {remove(P::BonusCardPrefab), add(P::BonusPrefab)}},
        {SlotStateCode::state_bonus_show, {[](SlotGameView& v) { v.ShowMessage(); }}},
        {SlotStateCode::state_bonus_double_down,
         {remove(P::BonusPrefab), add(P::DoubleDownPrefab)}},
        {SlotStateCode::state_bonus_end, {remove(P::DoubleDownPrefab), add(P::BonusEndPrefab)}},
    };
    if (const auto it = table.find(code); it != table.end()) {
        for (const Step& step : it->second) {
            step(*this);
        }
    }
}

std::string SlotGameView::Breakdown(const ISlotModel& model) {
    const auto& b = model.BonusWinItem();
    const auto& s = model.ScatterWinItem();
    std::int32_t linePoint = 0;
    std::int64_t lineAmount = 0;
    for (const auto& w : model.LineWinList()) {
        linePoint += w.Point;
        lineAmount += w.Amount;
    }
    // Bonus 10($50), scatter 5($25) and line wins 3($15) and 2($10) give line::5($25) and
    // Total::20($100). The cast makes the point total a 64-bit addition.
    return " bonus::" + pair(b.Point, b.Amount) + " scatter::" + pair(s.Point, s.Amount) +
           " line::" + pair(linePoint, lineAmount) + " Total::" +
           pair(static_cast<std::int64_t>(b.Point) + s.Point + linePoint,
                b.Amount + s.Amount + lineAmount);
}

void SlotGameView::ShowMessage() {
    const std::shared_ptr<ISlotModel>& model = slotModel;
    if (model) {
        put(MessageText, Breakdown(*model));
    }
}

void SlotGameView::UserInfo() {
    const std::shared_ptr<ISlotUserModel>& users = slotUserModel;
    const auto user = users ? users->SlotUserItem() : nullptr;
    // With no user the previous text stays.
    if (user) {
        put(UserInfoText,
            ui::escapeRichText(user->UserName.value_or("")) + " $" + std::to_string(user->Credit));
    }
}

void SlotGameView::BuyInClick() {
    raise(CLICK_BUYIN_EVENT);
}

void SlotGameView::SpinClick() {
    if (spinPending_) {
        log::info("SlotGameView:: a spin is still unanswered; the press is ignored");
        return;
    }
    protocol::slots::SpinItem spin;
    spin.BetCreditPerLine = static_cast<std::int64_t>(protocol::PayTypes::Max);
    // Set before the action is raised: an answer that arrives during the call clears the flag, and
    // setting it afterwards would block the next press.
    spinPending_ = true;
    raise(CLICK_SPIN_EVENT, spin);
}

void SlotGameView::StartBonusClick() {
    // Shares the pending check with the spin button, so the two buttons together send one
    // unanswered spin.
    SpinClick();
}

void SlotGameView::MachinelistClick() {
    raise(ADD_PREFAB_EVENT, std::string(SlotPrefab::SlotMachineListPrefab));
}

void SlotGameView::SpinRefused() {
    spinPending_ = false;
}

void SlotGameView::raise(std::string_view action, const std::any& data) {
    const Action& act = ActionView;
    // Calling an empty std::function throws, so a press with no listener is dropped here.
    if (act) {
        act(action, data);
    }
}

void SlotGameView::wire(engine::Ref<ui::Button>& button, void (SlotGameView::*handler)()) {
    if (button) {
        button->onClick.replace([this, handler] { (this->*handler)(); });
    }
}

}  // namespace quorva::games::slots
