/*
 * Feeds the recycling scroller with game rows and turns clicks into events on the view's
 * dispatcher. After init has made the view the data source, the scroller asks it for the count,
 * the size and the rows. cellView fills a row and ties its tap back to CellRoomTypeClicked.
 * RoomTypeList is read afresh in these calls, so a changed list shows when the scroller next asks.
 */
#include "lobby/roomlist/RoomTypeView.h"

#include "lobby/roomlist/RoomTypeCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void RoomTypeView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RoomTypeView::init() {
    // The prefab is just a pattern for copies, so it is hidden here; cellView switches the rows it
    // fills back on.
    if (auto* cell = RoomTypeCellViewPrefab.get()) {
        cell->gameObject().setActive(false);
    }
    if (auto* scroller = Scroller.get()) {
        scroller->setDataSource(this);
        scroller->reload(0);
    }
    if (auto* b = button.get()) {
        b->onClick.add([this] { OnCreateRoomClick(); });
    }
}

void RoomTypeView::CellRoomTypeClicked(const common::RoomTypeItem& item) {
    log::info("CellRoomClicked = " + item.Name);
    viewDispatcher().dispatch(JOIN_ROOM_CLICK_EVENT, item);
}

void RoomTypeView::OnCreateRoomClick() {
    log::info("RoomTypeScrollerView OnClick");
    viewDispatcher().dispatch(CREATE_ROOM_CLICK_EVENT);
}

int RoomTypeView::cellCount(ui::Scroller&) {
    return static_cast<int>(RoomTypeList.size());
}

float RoomTypeView::cellSize(ui::Scroller&, int) {
    return kRowSize;
}

ui::ScrollerCell* RoomTypeView::cellView(ui::Scroller& scroller, int dataIndex, std::int64_t) {
    auto* prefab = RoomTypeCellViewPrefab.get();
    // A stale index, such as 5 after the list shrank to 3, yields no row instead of a read past
    // the end.
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(RoomTypeList.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(prefab->gameObject());
    auto* row = cell != nullptr ? cell->getComponent<RoomTypeCellView>() : nullptr;
    if (row == nullptr) {
        return cell;
    }
    cell->gameObject().setActive(true);
    const auto& item = RoomTypeList[static_cast<std::size_t>(dataIndex)];
    // The cell may have shown another game before, so callback, data and picture are all set
    // again.
    row->cellRoomTypeClicked = [this](const common::RoomTypeItem& tapped) {
        CellRoomTypeClicked(tapped);
    };
    row->SetData(item);
    if (auto* icon = row->Icon.get()) {
        // The sprite is looked up only after loadImage reports success; otherwise null clears the
        // picture of a reused row.
        const bool held = assetBundleModel && assetBundleModel->loadImage(item.IconString);
        icon->setSprite(held && sprites ? sprites->sprite(item.IconString) : nullptr);
    }
    return cell;
}

}  // namespace quorva::lobby
