/*
 * Feeds the room scroller on demand from the list RoomList points at, and turns taps into
 * dispatcher events. init() hooks up the scroller and the close button; after that the scroller
 * asks cellCount, cellSize and cellView for its rows, and a tapped row comes back through
 * CellRoomClicked.
 */
#include "lobby/roomlist/RoomListView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void RoomListView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomListView::init() {
    // The template row is hidden here; cellView switches on the cells it fills.
    if (auto* cell = roomListCellViewPrefab.get()) {
        cell->gameObject().setActive(false);
    }
    if (auto* scroller = myScroller.get()) {
        scroller->setDataSource(this);
        scroller->reload(0);
    }
    if (auto* b = button.get()) {
        b->onClick.add([this] { OnCloseClick(); });
    }
}

void RoomListView::CellRoomClicked(const protocol::RoomItem& room) {
    viewDispatcher().dispatch(CLICK_JOIN_EVENT, room);
}

void RoomListView::OnCloseClick() {
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

int RoomListView::cellCount(ui::Scroller&) {
    return RoomList != nullptr ? static_cast<int>(RoomList->size()) : 0;
}

float RoomListView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* RoomListView::cellView(ui::Scroller& scroller, int dataIndex, std::int64_t) {
    auto* prefab = roomListCellViewPrefab.get();
    // A null RoomList counts as 0 rows, so this check also keeps the dereference below from being
    // reached without a list.
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= cellCount(scroller)) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(prefab->gameObject());
    auto* row = cell != nullptr ? cell->getComponent<RoomListCellView>() : nullptr;
    if (row == nullptr) {
        return cell;
    }
    cell->gameObject().setActive(true);
    // A recycled cell may still show another room, so the data is set on each request.
    row->SetData((*RoomList)[static_cast<std::size_t>(dataIndex)]);
    row->cellRoomClicked = [this](const protocol::RoomItem& room) { CellRoomClicked(room); };
    return cell;
}

}  // namespace quorva::lobby
