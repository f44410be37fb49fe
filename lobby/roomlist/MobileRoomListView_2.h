#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/config/IConfigModel.h"
#include "common/context/MediatedView.h"
#include "common/crosscontext/IRoomListModel.h"
#include "common/models/SoundModel.h"
#include "lobby/roomlist/RoomItemLevelVO.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby {

// The level tiles ("RoomListPrefab"): one tile per level, built once from
// the first room of each level in server order. A tap asks for a quick join
// at that level; for dice, slot and sicbo it joins the level's first room.
class MobileRoomListView_2 final : public common::CloneableView<MobileRoomListView_2> {
  public:
    static constexpr std::string_view CLICK_CLOSE_EVENT = "CLICK_CLOSE_EVENT";
    static constexpr std::string_view CLICK_JOIN_EVENT = "CLICK_JOIN_EVENT";
    static constexpr std::string_view CLICK_QUICK_JOIN_EVENT = "CLICK_QUICK_JOIN_EVENT";

    MobileRoomListView_2() = default;
    MobileRoomListView_2(const MobileRoomListView_2& other) = default;

    void init();
    void UpdateView();
    void OnCloseClick();
    void CellRoomClicked(std::int32_t level);
    // The sprite of `Sprites` with that name (its sheet folder aside).
    ui::SpritePtr Picture(const std::string& name) const;

    std::shared_ptr<common::IRoomListModel> roomListModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<common::IConfigModel> configModel;
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    engine::Ref<ui::Button> BtnBG;
    engine::Ref<ui::Button> BtnClose;
    engine::Ref<ui::Text> TxtGameName;
    engine::Ref<engine::GameObject> Label_NoRoomFound;
    engine::Ref<ui::ScrollArea> mScroll;
    engine::Ref<RoomItemLevelVO> Prefab;
    std::vector<ui::SpritePtr> Sprites;
    std::int32_t roomType = 0;
};

}  // namespace quorva::lobby
