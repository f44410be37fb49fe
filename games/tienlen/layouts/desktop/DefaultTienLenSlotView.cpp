#include "games/tienlen/layouts/desktop/DefaultTienLenSlotView.h"

#include "games/tienlen/layouts/desktop/DefaultBlurCanvasEffect.h"

namespace quorva::games::tienlen {

void DefaultTienLenSlotView::UpdatePlayer(const ITienLenPlayerModel* model) {
    const auto item = model ? model->PlayerItem() : nullptr;
    if (!item) {
        ClearData();
        return;
    }
    if (PleaseSit) {
        PleaseSit->gameObject().setActive(false);
    }
    playerKey_ = item->UserKey.value_or("");
    if (PlayerName) {
        PlayerName->setText(item->UserName.value_or(""));
    }
}

void DefaultTienLenSlotView::Refresh() {
    stopAllRoutines();
    if (WaitingBorder) {
        WaitingBorder->setFillAmount(0);
    }
    if (PositionEffect) {
        PositionEffect->gameObject().setActive(false);
    }
    if (PlayerAvatar) {
        if (auto* blur = PlayerAvatar->gameObject().getComponent<DefaultBlurCanvasEffect>()) {
            blur->SetBlur(false);
        }
    }
}

void DefaultTienLenSlotView::ClearData() {
    Refresh();
    playerKey_.clear();
    for (auto* text : {PlayerName.get(), PlayerBalance.get()}) {
        if (text != nullptr) {
            text->setText("");
        }
    }
    if (ChipInfo) {
        if (ChipInfo->Holding) {
            ChipInfo->Holding->setText("");
        }
        ChipInfo->gameObject().setActive(false);
    }
    if (HoldInfo) {
        HoldInfo->infoText.clear();
    }
    if (PleaseSit) {
        PleaseSit->gameObject().setActive(true);
    }
}

}  // namespace quorva::games::tienlen
