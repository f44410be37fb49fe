/*
 * Keeps a short history of chat lines and serves it to a scroller as its data source. AddMessage
 * stores a line and reloads, upon which the scroller asks back for count, size and cells. A press
 * travels from the cell through ChatCellClicked to the view's dispatcher.
 */
#include "common/room_views/chat/RoomOutputChatView.h"

#include "common/room_views/chat/RoomOutputChatCellView.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomOutputChatView::init() {
    if (auto* scroller = myScroller.get()) {
        scroller->setDataSource(this);
    }
}

void RoomOutputChatView::AddMessage(const protocol::ChatItem& chatItem) {
    log::info("RoomOutputChatView::AddMessage = ");
    auto& lines = static_cast<std::vector<protocol::ChatItem>&>(Messages);
    lines.push_back(chatItem);
    // At 32 lines, end minus 31 is the second one, so just the first is dropped. The size test
    // also keeps that iterator from falling before begin.
    if (lines.size() > kMaxLines) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kMaxLines));
    }
    if (auto* scroller = myScroller.get()) {
        scroller->reload(0);
    }
}

void RoomOutputChatView::ChatCellClicked(const protocol::ChatItem& chatItem) {
    log::info("CellRoomClicked = ");
    viewDispatcher().dispatch(CLICK_EVENT, chatItem);
}

int RoomOutputChatView::cellCount(ui::Scroller&) {
    return static_cast<int>(Messages.size());
}

float RoomOutputChatView::cellSize(ui::Scroller&, int) {
    return kCellSize;
}

ui::ScrollerCell* RoomOutputChatView::cellView(ui::Scroller& scroller, int dataIndex,
                                               std::int64_t) {
    auto* prefab = RoomOutputChatCellViewPrefab.get();
    if (prefab == nullptr || dataIndex < 0 || dataIndex >= static_cast<int>(Messages.size())) {
        return nullptr;
    }
    ui::ScrollerCell* cell = scroller.getCell(*prefab);
    // Text and callback are set on every request, as the cell may have served another line; the
    // cell keeps its own copy, so trimming Messages does not affect a later press.
    if (auto* view = cell != nullptr ? cell->getComponent<RoomOutputChatCellView>() : nullptr) {
        view->SetData(Messages[static_cast<std::size_t>(dataIndex)]);
        view->ChatCellClicked = [this](const protocol::ChatItem& c) { ChatCellClicked(c); };
    }
    return cell;
}

}  // namespace quorva::common
