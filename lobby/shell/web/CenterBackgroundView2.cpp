/*
 * Lays the games out in rows: a copy of GroupRoom is made for every kPerRow entries and the tiles
 * go into the current row through CenterBackgroundView::AddTile. A tap raises the event for the
 * mediator and then plays the click.
 */
#include "lobby/shell/web/CenterBackgroundView2.h"

#include "lobby/shell/web/CenterBackgroundView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

void CenterBackgroundView2::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void CenterBackgroundView2::ShowTypeRoom() {
    auto* cell = CellViewPrefab.get();
    auto* parent = TypeRoom.get();
    auto* group = GroupRoom.get();
    // The scene is checked here as well as in AddTile, because the rows are instantiated directly
    // from it.
    if (cell == nullptr || parent == nullptr || group == nullptr || parent->scene() == nullptr) {
        return;
    }
    // Both templates stay hidden, and only their copies are switched on.
    cell->setActive(false);
    group->setActive(false);
    engine::GameObject* row = nullptr;
    for (std::size_t i = 0; i < RoomTypeList.size(); ++i) {
        // True at i = 0, so row is set before the first tile needs it. Seven games open rows at 0,
        // 3 and 6, and the last row holds a single tile.
        if (i % kPerRow == 0) {
            row = &parent->scene()->instantiate(*group, parent);
            row->setActive(true);
        }
        const auto& item = RoomTypeList[i];
        // The same tile picture as the first layout's: the packs hold it as
        // the sheet sprite "Image/Icon_" + name, never as a loose ".png".
        CenterBackgroundView::AddTile(
            *cell, *row, item, assetBundleModel.get(), sprites.get(), "Image/Icon_" + item.Name,
            [this](const common::RoomTypeItem& tapped) {
                viewDispatcher().dispatch(CELL_CLICK_EVENT, tapped);
                if (soundModel) {
                    soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
                }
            });
    }
}

}  // namespace quorva::lobby::web
