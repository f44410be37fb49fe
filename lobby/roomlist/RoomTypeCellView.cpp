/*
 * Shows one game type in a row and passes a press on to the callback its owner set.
 */
#include "lobby/roomlist/RoomTypeCellView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void RoomTypeCellView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomTypeCellView::onStart() {
    if (auto* b = button.get()) {
        // The item is read at the press, not at onStart, so a row refilled by SetData reports its
        // current game.
        b->onClick.add([this] { CellRoom_OnClick(_roomTypeItem); });
    }
}

void RoomTypeCellView::SetData(const common::RoomTypeItem& item) {
    _roomTypeItem = item;
    if (auto* text = RoomType.get()) {
        text->setText(item.Name);
    }
}

void RoomTypeCellView::CellRoom_OnClick(const common::RoomTypeItem& item) {
    if (cellRoomTypeClicked) {
        cellRoomTypeClicked(item);
    }
}

}  // namespace quorva::lobby
