#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/rooms/RoomEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby::web {

// The browser lobby's field of game tiles, first layout: every tile under TypeRoom, its
// picture the pack sprite "Image/Icon_" + the game's Name. A tap raises CELL_CLICK_EVENT with
// the tile's game. The tiles are built once.
class CenterBackgroundView : public common::CloneableView<CenterBackgroundView> {
  public:
    static constexpr ioc::Key<common::RoomTypeItem> CELL_CLICK_EVENT{"CELL_CLICK_EVENT"};

    void remapReferences(const engine::CloneMap& map) override;
    void ShowTypeRoom();

    // A copy of cell under parent, showing item with its picture; a tap calls clicked.
    static void AddTile(engine::GameObject& cell, engine::GameObject& parent,
                        const common::RoomTypeItem& item, const common::IAssetBundleModel* images,
                        const ui::SpriteSource* sprites, const std::string& picture,
                        std::function<void(const common::RoomTypeItem&)> clicked);

    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;  // handed over by the mediator
    std::shared_ptr<const ui::SpriteSource> sprites;              // handed over by the mediator
    std::vector<common::RoomTypeItem> RoomTypeList;               // template data
    engine::Ref<engine::GameObject> CellViewPrefab;
    engine::Ref<engine::GameObject> TypeRoom;
};

}  // namespace quorva::lobby::web
