/*
 * Turns a chat item into one line of text and keeps the item, so that a press can hand it back
 * through ChatCellClicked.
 */
#include "common/room_views/chat/RoomOutputChatCellView.h"

#include "platform/ui/RichText.h"

namespace quorva::common {

void RoomOutputChatCellView::onStart() {
    if (auto* b = button.get()) {
        // Reads _chatItem at the time of the press, so a reused cell reports the line it shows
        // now.
        b->onClick.replace([this] { CellChat_OnClick(_chatItem); });
    }
}

std::string RoomOutputChatCellView::LineText(const protocol::ChatItem& chatItem) {
    // A line without a sender still reads "> " and its text.
    const std::string sender = chatItem.SenderUserItem && chatItem.SenderUserItem->UserName
                                   ? *chatItem.SenderUserItem->UserName
                                   : std::string();
    return sender + "> " + chatItem.Text.value_or("");
}

void RoomOutputChatCellView::SetData(const protocol::ChatItem& chatItem) {
    _chatItem = chatItem;
    if (auto* message = ChatMessage.get()) {
        const std::string line = LineText(chatItem);
        // Escaped only for rich text; a plain label would show the escapes as characters.
        message->setText(message->richText() ? ui::escapeRichText(line) : line);
    }
}

void RoomOutputChatCellView::CellChat_OnClick(const protocol::ChatItem& chatItem) {
    // Calling an empty std::function throws, so a cell without a listener ignores the press.
    if (ChatCellClicked) {
        ChatCellClicked(chatItem);
    }
}

}  // namespace quorva::common
