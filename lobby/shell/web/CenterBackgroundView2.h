#pragma once

#include <memory>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/models/SoundModel.h"
#include "common/rooms/RoomEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby::web {

// The browser lobby's field of game tiles, second layout: rows of three copied from GroupRoom
// under TypeRoom. A tile's picture is the game's "Icon_<Name>.png", which the packs hold as the
// sprite "Image/Icon_<Name>" (sheet named, ending dropped). A tap raises CELL_CLICK_EVENT with
// the tile's game and plays "click". The tiles are built once.
class CenterBackgroundView2 : public common::CloneableView<CenterBackgroundView2> {
  public:
    static constexpr ioc::Key<common::RoomTypeItem> CELL_CLICK_EVENT{"CELL_CLICK_EVENT"};
    static constexpr std::size_t kPerRow = 3;

    void remapReferences(const engine::CloneMap& map) override;
    void ShowTypeRoom();

    // Handed over by the mediator.
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<common::ISoundModel> soundModel;
    std::shared_ptr<const ui::SpriteSource> sprites;  // handed over by the mediator
    std::vector<common::RoomTypeItem> RoomTypeList;   // template data
    engine::Ref<engine::GameObject> CellViewPrefab;
    engine::Ref<engine::GameObject> TypeRoom;
    engine::Ref<engine::GameObject> GroupRoom;
};

}  // namespace quorva::lobby::web
