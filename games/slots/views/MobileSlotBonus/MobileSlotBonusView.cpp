/*
 * Shows the bonus figures and offers the start button. ViewUpdate redraws everything and decides
 * whether the button is visible; UpdateSpinLeft touches one text, so it can run on its own without
 * restarting the win count.
 */
#include "games/slots/views/MobileSlotBonus/MobileSlotBonusView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "protocol/slots/SlotCodes.h"

namespace quorva::games::slots {

void MobileSlotBonusView::Init() {
    ViewUpdate();
    if (BtnStart) {
        BtnStart->onClick.replace([this] { OnClickStart(); });
    }
}

void MobileSlotBonusView::ViewUpdate() {
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    if (bonus) {
        if (TxtWinAmount) {
            TxtWinAmount->RunCountTo(bonus->TotalAmount, "");
        }
        if (TxtMultip) {
            TxtMultip->setText("x" + std::to_string(bonus->MultiplyBy));
        }
    }
    UpdateSpinLeft();
    if (BtnStart) {
        // Without a state model the button stays hidden.
        const bool waiting =
            slotStateModel &&
            slotStateModel->GameState() ==
                static_cast<std::int32_t>(protocol::SlotStateCode::state_bonus_waiting_start);
        BtnStart->gameObject().setActive(waiting);
    }
}

void MobileSlotBonusView::UpdateSpinLeft() {
    const auto bonus = slotBonusModel ? slotBonusModel->BonusItem() : nullptr;
    if (bonus && TxtSpinLeft) {
        TxtSpinLeft->setText(std::to_string(bonus->FreeSpinLeft));
    }
}

void MobileSlotBonusView::OnClickStart() {
    if (slotModel && slotModel->IsSpectator()) {
        return;
    }
    // Hide the button before dispatching, so a second press cannot follow; a later ViewUpdate
    // shows it again if the state is still waiting.
    if (BtnStart) {
        BtnStart->gameObject().setActive(false);
    }
    viewDispatcher().dispatch(START_FREE_SPIN);
}

}  // namespace quorva::games::slots
