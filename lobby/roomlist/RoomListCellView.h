#pragma once

#include <functional>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// One row of the desktop room list: the room's name and "Level n"; a press on button hands the
// room to cellRoomClicked. Without a callback or a button a tap does nothing.
class RoomListCellView final : public engine::Cloneable<RoomListCellView> {
  public:
    void onStart() override;
    void remapReferences(const engine::CloneMap& map) override;

    void SetData(const protocol::RoomItem& room);
    void CellRoom_OnClick(const protocol::RoomItem& room);
    static std::string LevelText(const protocol::RoomItem& room);

    std::function<void(const protocol::RoomItem&)> cellRoomClicked;
    engine::Ref<ui::Button> button;  // optional
    engine::Ref<ui::Text> RoomName;
    engine::Ref<ui::Text> RoomLevel;
    protocol::RoomItem _roomItem;
};

}  // namespace quorva::lobby
