#pragma once

#include <functional>
#include <memory>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItems.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

using CellClickedDelegate = std::function<void(const protocol::GameItem&)>;

// One game of the second game-type layout: its name, and the loaded packs'
// sprite named by its iconUrl. A game without iconUrl is shown without
// picture and with its button hidden, so it cannot be tapped.
class MobileRoomTypeCellView2 final : public ui::View<MobileRoomTypeCellView2> {
  public:
    // Once per item object: wires clickButton and keeps the pack model.
    void Init(std::shared_ptr<common::IAssetBundleModel> bundles);
    void SetData(const protocol::GameItem& game, int index);
    void OnClick(const protocol::GameItem& game);
    const protocol::GameItem& RoomTypeItem() const { return _roomTypeItem; }

    CellClickedDelegate cellClicked;
    engine::Ref<engine::GameObject> mContentRootObj;  // optional, unused
    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Text> RoomType;
    engine::Ref<ui::Button> clickButton;  // optional
    std::shared_ptr<common::ImageConfigItem> ImageConfigItem;
    std::shared_ptr<common::IAssetBundleModel> assetBundle;
    // Draws the packs' sprites; none leaves Icon without picture.
    std::shared_ptr<const ui::SpriteSource> sprites;

  private:
    protocol::GameItem _roomTypeItem;
};

}  // namespace quorva::lobby
