/*
 * Builds one tile per entry of RoomTypeList by copying a template object, and turns a tap on a
 * copy into CELL_CLICK_EVENT. AddTile keeps no state and takes all it needs as arguments, so the
 * second layout builds its tiles with it too.
 */
#include "lobby/shell/web/CenterBackgroundView.h"

#include "lobby/shell/web/CenterBackgroundCellView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

void CenterBackgroundView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void CenterBackgroundView::AddTile(engine::GameObject& cell, engine::GameObject& parent,
                                   const common::RoomTypeItem& item,
                                   const common::IAssetBundleModel* images,
                                   const ui::SpriteSource* sprites, const std::string& picture,
                                   std::function<void(const common::RoomTypeItem&)> clicked) {
    auto* scene = parent.scene();
    if (scene == nullptr) {
        return;
    }
    auto& copy = scene->instantiate(cell, &parent);
    copy.setActive(true);
    auto* view = copy.getComponent<CenterBackgroundCellView>();
    if (view == nullptr) {
        log::warning("CenterBackground:: the tile template has no CenterBackgroundCellView");
        return;
    }
    view->SetData(item);
    view->cellClicked = std::move(clicked);
    if (auto* icon = view->Icon.get()) {
        // The loaded image serves only as a test that the picture is held; the sprite itself comes
        // from sprites under the same name. If either is missing the icon's sprite is set to null,
        // so the copy does not keep the template's picture.
        const bool held = images != nullptr && images->loadImage(picture) != nullptr;
        if (!held) {
            log::warning("CenterBackground:: no tile picture " + picture);
        }
        icon->setSprite(held && sprites != nullptr ? sprites->sprite(picture) : nullptr);
    }
}

void CenterBackgroundView::ShowTypeRoom() {
    auto* cell = CellViewPrefab.get();
    auto* parent = TypeRoom.get();
    if (cell == nullptr || parent == nullptr) {
        return;
    }
    // The template itself stays hidden; AddTile switches each copy on. Nothing here removes
    // earlier tiles, so a second call would add a second set.
    cell->setActive(false);
    for (const auto& item : RoomTypeList) {
        AddTile(*cell, *parent, item, assetBundleModel.get(), sprites.get(),
                "Image/Icon_" + item.Name, [this](const common::RoomTypeItem& tapped) {
                    viewDispatcher().dispatch(CELL_CLICK_EVENT, tapped);
                });
    }
}

}  // namespace quorva::lobby::web
