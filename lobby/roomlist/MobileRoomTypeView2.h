#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The second game-type layout: a list asking for its rows by index, each a
// MobileRoomTypeCellView2 made from the row template ITEM_TEMPLATE and set up
// once per row object. A tap plays "click" and raises CELL_CLICK_EVENT with
// the game.
class MobileRoomTypeView2 : public common::CloneableView<MobileRoomTypeView2> {
  public:
    static constexpr std::string_view CELL_CLICK_EVENT = "CELL_CLICK_EVENT";
    static constexpr std::string_view ITEM_TEMPLATE = "MobileRoomTypeCellPrefab2";

    MobileRoomTypeView2() = default;

    void Init();
    ui::ListItem* OnGetItemByIndex(ui::ListView& listView, int index);
    void CellClicked(const protocol::GameItem& game);
    // The list follows DataList's length and goes back to its first item.
    void ModelUpdated();

    engine::Ref<ui::ListView> mLoopListView;
    // The game-type model's own list; none shows no rows.
    engine::NotCopied<const std::vector<protocol::GameItem>*> DataList = nullptr;
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> ImageConfigItem;
    engine::NotCopied<std::shared_ptr<common::ISoundModel>> soundModel;
    engine::NotCopied<std::shared_ptr<common::IAssetBundleModel>> assetBundleModel;
    engine::NotCopied<std::shared_ptr<const ui::SpriteSource>> sprites;

  private:
    int count() const;
};

}  // namespace quorva::lobby
