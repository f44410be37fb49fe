/*
 * Counts the money text to the held bonus total; without a bonus or text nothing changes.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusEndView.h"

namespace quorva::games::slots {

void MobileSlotBonusEndView::UpdateView() {
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    if (bonus && TxtMoney) {
        TxtMoney->RunCountTo(bonus->TotalAmount, "");
    }
}

}  // namespace quorva::games::slots
