#pragma once

#include <memory>
#include <vector>

#include "common/assets/IAssetBundleModel.h"
#include "common/context/MediatedView.h"
#include "common/rooms/RoomEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Sprite.h"

namespace quorva::lobby {

class RoomTypeCellView;

// The desktop game-type screen: a recycling list of game rows of 100 units, each with the
// picture the packs hold under the game's IconString, and a create-room button. Raises
// JOIN_ROOM_CLICK_EVENT with a tapped game and CREATE_ROOM_CLICK_EVENT.
class RoomTypeView : public common::CloneableView<RoomTypeView>, public ui::ScrollerDataSource {
  public:
    static constexpr ioc::Key<> CREATE_ROOM_CLICK_EVENT{"CREATE_ROOM_CLICK_EVENT"};
    static constexpr ioc::Key<common::RoomTypeItem> JOIN_ROOM_CLICK_EVENT{"JOIN_ROOM_CLICK_EVENT"};
    static constexpr float kRowSize = 100;

    void remapReferences(const engine::CloneMap& map) override;

    void init();
    void CellRoomTypeClicked(const common::RoomTypeItem& item);
    void OnCreateRoomClick();

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    // Handed over by the mediator: the packs, and the drawable form of their sprites.
    std::shared_ptr<common::IAssetBundleModel> assetBundleModel;
    std::shared_ptr<const ui::SpriteSource> sprites;
    std::vector<common::RoomTypeItem> RoomTypeList;  // filled by the mediator
    engine::Ref<ui::Scroller> Scroller;
    engine::Ref<RoomTypeCellView> RoomTypeCellViewPrefab;
    engine::Ref<ui::Button> button;  // create room
};

}  // namespace quorva::lobby
