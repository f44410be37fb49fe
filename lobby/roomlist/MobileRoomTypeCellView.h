#pragma once

#include <functional>
#include <memory>

#include "common/config/ConfigItems.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

using CenterBackgroundCellClickedDelegate = std::function<void(const protocol::GameItem&)>;

// One game of the first game-type layout: its picture downloaded from
// ImageConfigItem.BaseUrl + "/" + iconUrl + ".png". The name text is left as
// the template has it. A press on clickButton hands the game to cellClicked.
class MobileRoomTypeCellView final : public ui::View<MobileRoomTypeCellView> {
  public:
    void onStart() override;

    // Keeps the game and starts loading its picture into Icon.
    void SetData(const protocol::GameItem& game);
    void ClearImage();
    void OnClick(const protocol::GameItem& game);
    const protocol::GameItem& RoomTypeItem() const { return _roomTypeItem; }

    CenterBackgroundCellClickedDelegate cellClicked;
    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Text> RoomType;
    engine::Ref<ui::Button> clickButton;  // optional
    std::shared_ptr<common::ImageConfigItem> ImageConfigItem;

  private:
    protocol::GameItem _roomTypeItem;
};

}  // namespace quorva::lobby
