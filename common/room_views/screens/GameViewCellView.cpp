/*
 * Fills one cell of the switcher's list and reports presses on its button. onStart() wires the
 * clicks, while SetData() stores and draws a variant and runs again whenever the list reuses the
 * cell.
 */
#include "common/room_views/screens/GameViewCellView.h"

#include "common/room_views/screens/ClickDetectorView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"

namespace quorva::common {

void GameViewCellView::onStart() {
    log::info("GameViewCellView::Start");
    if (auto* name = ViewName.get()) {
        auto* detector = name->gameObject().getComponent<ClickDetectorView>();
        // A detector already on the name's object is reused, so one press does not raise CLICK
        // from two of them.
        if (detector == nullptr) {
            detector = &name->gameObject().addComponent<ClickDetectorView>();
        }
        detector->viewDispatcher().addListener(
            ClickDetectorView::CLICK, [] { log::info("GameViewCellView::CellViewText_OnClick"); });
    }
    if (!viewImage.get()) {
        viewImage = engine::Ref<ui::Image>(gameObject().getComponentInChildren<ui::Image>());
    }
    if (auto* button = changeButton.get()) {
        // _viewItem is read at press time, so a reused cell reports the variant it shows now.
        button->onClick.add([this] { CellView_OnClick(_viewItem); });
    }
}

void GameViewCellView::onPointerDown(const ui::PointerEventData&) {
    log::info("GameViewCellView::OnMouseDown");
}

void GameViewCellView::SetData(const protocol::ViewItem& viewItem) {
    log::info("GameViewCellView::SetData");
    _viewItem = viewItem;
    if (auto* name = ViewName.get()) {
        name->setText(viewItem.Name.value_or(""));
    }
    if (auto* image = viewImage.get()) {
        const std::string icon = viewItem.IconString.value_or("");
        // The sprite is set even when there is no icon: null replaces the picture of the variant
        // shown before.
        image->setSprite(builtinPictures != nullptr && !icon.empty() ? builtinPictures->sprite(icon)
                                                                     : nullptr);
    }
}

void GameViewCellView::CellView_OnClick(const protocol::ViewItem& viewItem) {
    log::info("GameViewCellView::Cell_OnClick");
    if (GameViewCellClicked) {
        GameViewCellClicked(viewItem);
    }
}

}  // namespace quorva::common
