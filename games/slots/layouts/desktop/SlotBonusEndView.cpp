/*
 * Writes the bonus totals, such as "Wins:: 500 3" for 500 and 3 points; with no bonus the old text
 * stays.
 */
#include "games/slots/layouts/desktop/SlotBonusEndView.h"

#include <string>

namespace quorva::games::slots {

void SlotBonusEndView::ViewUpdate() {
    const std::shared_ptr<ISlotBonusModel>& model = SlotBonusModel;
    const auto bonus = model ? model->BonusItem() : nullptr;
    if (bonus && InfoText) {
        InfoText->setText("Wins:: " + std::to_string(bonus->TotalAmount) + " " +
                          std::to_string(bonus->TotalPoint));
    }
}

}  // namespace quorva::games::slots
