#pragma once

#include <functional>

#include "common/rooms/RoomEvent.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::lobby {

// One row of the desktop game-type list: the game's Name in RoomType; a press on button hands
// the kept game to cellRoomTypeClicked. Without a callback or a button a tap does nothing.
class RoomTypeCellView final : public engine::Cloneable<RoomTypeCellView> {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override;

    void SetData(const common::RoomTypeItem& item);
    void CellRoom_OnClick(const common::RoomTypeItem& item);
    const common::RoomTypeItem& RoomTypeItem() const { return _roomTypeItem; }

    std::function<void(const common::RoomTypeItem&)> cellRoomTypeClicked;
    engine::Ref<ui::Image> Icon;
    engine::Ref<ui::Text> RoomType;
    engine::Ref<ui::Button> button;  // optional

  private:
    common::RoomTypeItem _roomTypeItem;
};

}  // namespace quorva::lobby
