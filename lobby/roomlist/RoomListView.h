#pragma once

#include <vector>

#include "common/context/MediatedView.h"
#include "lobby/roomlist/RoomListCellView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The desktop room screen: a recycling list of rooms of 100 units and a close button. Raises
// CLICK_JOIN_EVENT with a tapped room and CLICK_CLOSE_EVENT.
class RoomListView : public common::CloneableView<RoomListView>, public ui::ScrollerDataSource {
  public:
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    static constexpr ioc::Key<protocol::RoomItem> CLICK_JOIN_EVENT{"CLICK_JOIN_EVENT"};
    static constexpr float kRowSize = 100;

    void remapReferences(const engine::CloneMap& map) override;

    void init();
    void CellRoomClicked(const protocol::RoomItem& room);
    void OnCloseClick();

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    // The room-list model's own list, handed over by the mediator; none shows no rows.
    const std::vector<protocol::RoomItem>* RoomList = nullptr;
    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<RoomListCellView> roomListCellViewPrefab;
    engine::Ref<ui::Button> button;  // close
};

}  // namespace quorva::lobby
