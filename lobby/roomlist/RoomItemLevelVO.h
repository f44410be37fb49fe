#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Graphic.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// One level tile: the level's picture, "Level n" with the buy-in range of
// its sample room, or a special name alone. A tap reports the level.
class RoomItemLevelVO final : public ui::View<RoomItemLevelVO> {
  public:
    using CellRoomClickedDelegate = std::function<void(std::int32_t)>;
    // Finds a picture by name among the screen's sprites; none when missing.
    using Pictures = std::function<ui::SpritePtr(const std::string&)>;

    // The picture name of a room's level: the game's prefix and the level,
    // or the level digits alone for a game without pictures.
    static std::string RoomNameByLevel(std::int32_t roomType, std::int32_t level);

    void SetData(std::shared_ptr<common::IAssetBundleModel> bundle, const protocol::RoomItem& room,
                 const std::string& specialName, const Pictures& pictures);
    void CellRoom_OnClick(std::int32_t clicked);
    void onStart() override;

    CellRoomClickedDelegate mCellRoomClicked;
    engine::Ref<ui::Button> mButton;
    engine::Ref<ui::Image> mImage;
    engine::Ref<engine::GameObject> PanelMinMax;
    engine::Ref<ui::Text> TxtLevel;
    engine::Ref<ui::Text> TxtMin;
    engine::Ref<ui::Text> TxtMax;
    std::shared_ptr<common::IAssetBundleModel> assetBundle;
    std::int32_t level = 0;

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
