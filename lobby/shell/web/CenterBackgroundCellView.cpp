/*
 * Passes a press on the tile's button to the callback, together with the game the tile holds.
 */
#include "lobby/shell/web/CenterBackgroundCellView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

void CenterBackgroundCellView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void CenterBackgroundCellView::onStart() {
    if (auto* button = clickButton.get()) {
        // The item is read at the press, so SetData may run before or after this.
        button->onClick.add([this] { OnClick(_roomTypeItem); });
    }
}

void CenterBackgroundCellView::OnClick(const common::RoomTypeItem& item) {
    if (cellClicked) {
        cellClicked(item);
    }
}

}  // namespace quorva::lobby::web
