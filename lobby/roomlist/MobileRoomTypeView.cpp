/*
 * Feeds a recycling scroller with one row per game and passes taps on as events. Init makes the
 * view the scroller's data source; the scroller then asks for count, size and cells, and cellView
 * fills each cell from RoomTypeList. Visibility changes empty or refill a cell's picture, and a
 * tap returns through cellClicked to the view's dispatcher. RoomTypeList belongs to the model, so
 * every index is checked against its present size.
 */
#include "lobby/roomlist/MobileRoomTypeView.h"

#include "lobby/roomlist/MobileRoomTypeCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void MobileRoomTypeView::Init() {
    if (auto* scroller = Scroller.get()) {
        scroller->setDataSource(this);
        scroller->cellVisibilityChanged.add(
            [this](ui::ScrollerCell& cell, bool shown) { CellVisibilityChanged(cell, shown); });
    }
    if (auto* close = CloseButton.get()) {
        close->onClick.add([this] { OnClickClose(); });
    }
}

void MobileRoomTypeView::OnClickClose() {
    viewDispatcher().dispatch(CLICK_CLOSE);
}

void MobileRoomTypeView::CellClicked(const protocol::GameItem& game) {
    viewDispatcher().dispatch(CELL_CLICK_EVENT, game);
}

// With three games, 0 to 2 give a game, while -1 and 3 give null. The pointer leads into the
// model's list, so it is used at once and not kept.
const protocol::GameItem* MobileRoomTypeView::gameAt(int index) const {
    if (RoomTypeList == nullptr || index < 0 || index >= static_cast<int>(RoomTypeList->size())) {
        return nullptr;
    }
    return &(*RoomTypeList)[static_cast<std::size_t>(index)];
}

int MobileRoomTypeView::cellCount(ui::Scroller&) {
    return RoomTypeList != nullptr ? static_cast<int>(RoomTypeList->size()) : 0;
}

float MobileRoomTypeView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* MobileRoomTypeView::cellView(ui::Scroller& scroller, int dataIndex,
                                               std::int64_t) {
    const auto* game = gameAt(dataIndex);
    auto* prefab = CellViewPrefab.get();
    if (game == nullptr || prefab == nullptr) {
        return nullptr;
    }
    // The scroller may hand back a cell that showed another game, so callback, image config and
    // game are set on every call.
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    auto* view = cell != nullptr ? cell->getComponent<MobileRoomTypeCellView>() : nullptr;
    if (view != nullptr) {
        view->cellClicked = [this](const protocol::GameItem& g) { CellClicked(g); };
        view->ImageConfigItem = ImageConfigItem;
        view->SetData(*game);
    }
    return cell;
}

void MobileRoomTypeView::CellVisibilityChanged(ui::ScrollerCell& cell, bool shown) {
    auto* view = cell.getComponent<MobileRoomTypeCellView>();
    if (view == nullptr) {
        return;
    }
    if (!shown) {
        // Also stops a download still running, which could otherwise fill the cell while it is
        // hidden.
        view->ClearImage();
        return;
    }
    // The list can have become shorter since the cell was made; a cell whose index is now out of
    // range is left without a new picture.
    if (const auto* game = gameAt(cell.dataIndex())) {
        view->ImageConfigItem = ImageConfigItem;
        view->SetData(*game);
    }
}

}  // namespace quorva::lobby
