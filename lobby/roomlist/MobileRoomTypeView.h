#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/config/ConfigItems.h"
#include "common/context/MediatedView.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The first game-type layout: one recycling-list row of 382 units per game,
// each a MobileRoomTypeCellView copied from CellViewPrefab. A hidden row drops
// its picture; a shown one loads it again. Raises CELL_CLICK_EVENT with the
// tapped game and CLICK_CLOSE from the close button.
class MobileRoomTypeView : public common::CloneableView<MobileRoomTypeView>,
                           public ui::ScrollerDataSource {
  public:
    static constexpr std::string_view CELL_CLICK_EVENT = "CELL_CLICK_EVENT";
    static constexpr std::string_view CLICK_CLOSE = "click_close_event";
    static constexpr float kRowSize = 382;

    MobileRoomTypeView() = default;

    void Init();
    void OnClickClose();
    void CellClicked(const protocol::GameItem& game);

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::Ref<ui::Button> CloseButton;  // optional
    engine::Ref<ui::Scroller> Scroller;
    engine::Ref<engine::GameObject> CellViewPrefab;
    // The game-type model's own list; none shows no rows.
    engine::NotCopied<const std::vector<protocol::GameItem>*> RoomTypeList = nullptr;
    engine::NotCopied<std::shared_ptr<common::ImageConfigItem>> ImageConfigItem;

  private:
    void CellVisibilityChanged(ui::ScrollerCell& cell, bool shown);
    const protocol::GameItem* gameAt(int index) const;
};

}  // namespace quorva::lobby
