#pragma once

#include <functional>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// One row of the full room list: name line, buy-in range, players and the
// lock, on a background alternating by index. A full room cannot be tapped.
// Server texts are escaped before they join the row's mark-up.
class MobileRoomListCellView final : public ui::View<MobileRoomListCellView> {
  public:
    using CellRoomClickedDelegate = std::function<void(const protocol::RoomItem&)>;

    static constexpr ui::Color LIGHT_BLUE{0.77254903F, 0.9098039F, 1, 1};

    void SetData(const protocol::RoomItem& room, int index);
    void CellRoom_OnClick(const protocol::RoomItem& room);
    void onStart() override;

    // The three texts a room shows.
    static std::string NameText(const protocol::RoomItem& room);
    static std::string BlindText(const protocol::RoomItem& room);
    static std::string LimitText(const protocol::RoomItem& room);
    // Full rooms (UserCount at or over UserMax) cannot be tapped.
    static bool IsFull(const protocol::RoomItem& room);

    CellRoomClickedDelegate cellRoomClicked;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<ui::Text> RoomName;
    engine::Ref<ui::Text> RoomLimit;
    engine::Ref<ui::Text> RoomBlind;
    engine::Ref<ui::Image> image;
    protocol::RoomItem _roomItem;

  private:
    // Whether this object's button is wired; a copy wires its own.
    struct Wired {
        bool done = false;
        Wired() = default;
        Wired(const Wired&) {}
        Wired& operator=(const Wired&) { return *this; }
    };
    Wired wired_;
};

}  // namespace quorva::lobby
