#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/context/MediatedView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NotCopied.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/EventKey.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Scroller.h"
#include "protocol/shared/ChatItem.h"

namespace quorva::common {

// The desktop chat list: its own lines, oldest first, at most kMaxLines (the
// oldest go first), cells 80 units high; after every new line the list goes
// back to its start. A press on a line raises CLICK_EVENT with it.
class RoomOutputChatView : public CloneableView<RoomOutputChatView>, public ui::ScrollerDataSource {
  public:
    static constexpr ioc::Key<protocol::ChatItem> CLICK_EVENT{"CLICK_EVENT"};
    static constexpr ioc::Key<> CLICK_CLOSE_EVENT{"CLICK_CLOSE_EVENT"};
    // A line for the list; nothing raises it yet.
    static constexpr ioc::Key<protocol::ChatItem> ROOM_CHAT{"room_chat"};
    static constexpr float kCellSize = 80;
    static constexpr std::size_t kMaxLines = 31;

    void init();
    void AddMessage(const protocol::ChatItem& chatItem);
    void ChatCellClicked(const protocol::ChatItem& chatItem);

    int cellCount(ui::Scroller& scroller) override;
    float cellSize(ui::Scroller& scroller, int dataIndex) override;
    ui::ScrollerCell* cellView(ui::Scroller& scroller, int dataIndex,
                               std::int64_t cellIndex) override;

    engine::NotCopied<std::vector<protocol::ChatItem>> Messages;
    engine::Ref<ui::Scroller> myScroller;
    engine::Ref<engine::GameObject> RoomOutputChatCellViewPrefab;
};

}  // namespace quorva::common
