#include "games/tienlen/layouts/modern/TienLenSlotView.h"

#include "games/tienlen/views/objects/BlurCanvasEffect.h"

namespace quorva::games::tienlen {

void TienLenSlotView::UpdatePlayer(const ITienLenPlayerModel* model) {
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

void TienLenSlotView::Refresh() {
    if (PositionEffect) {
        PositionEffect->gameObject().setActive(false);
    }
    if (PlayerAvatar) {
        if (auto* blur = PlayerAvatar->gameObject().getComponent<BlurCanvasEffect>()) {
            blur->SetBlur(false);
        }
    }
}

void TienLenSlotView::ClearData() {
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

engine::Routine TienLenSlotView::_applyCardEffect() {
    const engine::Ref<ui::Image> effect = Effect;
    if (effect && !effect->gameObject().activeSelf()) {
        effect->gameObject().setActive(true);
    }
    co_await engine::waitSeconds(kHighlightSeconds);
    if (effect) {
        effect->gameObject().setActive(false);
    }
}

}  // namespace quorva::games::tienlen
