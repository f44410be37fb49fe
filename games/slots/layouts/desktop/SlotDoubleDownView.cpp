/*
 * Puts the three gamble buttons behind one shared flag: the first press sets it, and further
 * presses on any of them are ignored until Answered clears it. Drawing ignores the flag and reads
 * both models afresh each time.
 */
#include "games/slots/layouts/desktop/SlotDoubleDownView.h"

#include <string>

#include "platform/log/Log.h"

namespace quorva::games::slots {

void SlotDoubleDownView::Init() {
    if (BigButton) {
        BigButton->onClick.replace([this] { DoubleDownClick(8); });
    }
    if (SmallButton) {
        SmallButton->onClick.replace([this] { DoubleDownClick(7); });
    }
    if (BonusEndButton) {
        BonusEndButton->onClick.replace([this] { BonusEndClick(); });
    }
    ViewUpdate();
}

void SlotDoubleDownView::ViewUpdate() {
    const std::shared_ptr<ISlotBonusModel>& bonuses = SlotBonusModel;
    const std::shared_ptr<ISlotDoubleDownModel>& gambles = SlotDoubleDownModel;
    const auto bonus = bonuses ? bonuses->BonusItem() : nullptr;
    const auto dice = gambles ? gambles->DoubleDownItem() : nullptr;
    if (!InfoText) {
        return;
    }
    // Used when there is no gamble result, so the line shows the item's default values.
    const protocol::slots::DoubleDownItem none;
    const auto& d = dice ? *dice : none;
    // A missing bonus is written as 0, so an earlier win does not stay on screen.
    InfoText->setText("Wins:: " + std::to_string(bonus ? bonus->TotalAmount : 0) +
                      " R1::" + std::to_string(d.Result1) + " R2::" + std::to_string(d.Result2) +
                      " R3::" + std::to_string(d.Result3) + " R::" + std::to_string(d.Result) +
                      " TimeX::" + std::to_string(d.TimeX) + " ");
}

// Tests and sets in one call, so it must run just once for a press: a second call would return
// false.
bool SlotDoubleDownView::claim() {
    if (pending_) {
        log::info("SlotDoubleDownView:: the last call is still unanswered; the press is ignored");
        return false;
    }
    pending_ = true;
    return true;
}

void SlotDoubleDownView::DoubleDownClick(std::int32_t whichOne) {
    const Action& act = ActionView;
    if (claim() && act) {
        act(DOUBLE_DOWN_CLICK_EVENT, whichOne);
    }
}

void SlotDoubleDownView::BonusEndClick() {
    const Action& act = ActionView;
    if (claim() && act) {
        // The braces make an empty std::any, as a collect carries no choice.
        act(BONUS_END_CLICK_EVENT, {});
    }
}

// Can come with nothing pending, since the mediator calls it on each state change; the flag then
// simply stays false.
void SlotDoubleDownView::Answered() {
    pending_ = false;
}

}  // namespace quorva::games::slots
