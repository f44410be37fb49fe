/*
 * Formats the bonus as one line and writes it when there is both a bonus and a text to hold it.
 */
#include "games/slots/layouts/desktop/SlotBonusView.h"

namespace quorva::games::slots {

std::string SlotBonusView::Line(const protocol::slots::BonusItem& b) {
    // With 3 of 10 spins left the line ends in "FreeSpinLeft::3/10".
    return "TotalAmount::" + std::to_string(b.TotalAmount) +
           " TotalPoint::" + std::to_string(b.TotalPoint) +
           " MultiplyBy::" + std::to_string(b.MultiplyBy) +
           " FreeSpinLeft::" + std::to_string(b.FreeSpinLeft) + "/" + std::to_string(b.FreeSpin);
}

void SlotBonusView::ViewUpdate() {
    const std::shared_ptr<ISlotBonusModel>& model = SlotBonusModel;
    const auto bonus = model ? model->BonusItem() : nullptr;
    if (bonus && InfoText) {
        InfoText->setText(Line(*bonus));
    }
}

}  // namespace quorva::games::slots
