/*
 * Fills one row with a room and hands that room to the row's callback when its button is pressed.
 */
#include "lobby/roomlist/RoomListCellView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void RoomListCellView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomListCellView::onStart() {
    if (auto* b = button.get()) {
        // _roomItem is read at the press, so a row refilled by SetData reports its newest room.
        b->onClick.add([this] { CellRoom_OnClick(_roomItem); });
    }
}

std::string RoomListCellView::LevelText(const protocol::RoomItem& room) {
    return "Level " + std::to_string(room.Level);
}

void RoomListCellView::SetData(const protocol::RoomItem& room) {
    _roomItem = room;
    if (auto* t = RoomName.get()) {
        // Escaped so that markup characters in a room's name show as plain text; a room without a
        // name shows an empty one.
        t->setText(ui::escapeRichText(room.Name.value_or(std::string())));
    }
    if (auto* t = RoomLevel.get()) {
        t->setText(LevelText(room));
    }
}

void RoomListCellView::CellRoom_OnClick(const protocol::RoomItem& room) {
    if (cellRoomClicked) {
        cellRoomClicked(room);
    }
}

}  // namespace quorva::lobby
