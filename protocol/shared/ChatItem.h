/*
 * Data objects for a chat line, a request for private history and the reply holding a list of
 * lines with optional paging. They carry no logic, and the paging type comes from AccountItems.h.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/json/Json.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/ItemCodes.h"
#include "protocol/shared/UserItem.h"

// Chat lines and private chat history.
namespace quorva::protocol {

struct ChatItem {
    // Starts at 0, which is Private, so a line of another kind has to set it.
    ChatTypeCode Type{};
    json::Text Id;
    json::Text Text;
    bool IsBold = false;
    bool IsItalic = false;
    bool IsUnderLine = false;
    bool IsRead = false;
    std::optional<UserItem> SenderUserItem;
    std::optional<UserItem> ReceiveUserItem;
    // These keys stand beside the optional user items above, and nothing in the struct keeps the
    // two in agreement.
    json::Text FromUserKey;
    json::Text ToUserKey;
    json::Text ColorCode;
    json::Text GiftID;
    std::optional<protocol::RoomItem> RoomItem;
    std::optional<json::DateTime> UpdateAt;
};

// Private history request.
struct ChatListItem {
    json::Text Recipient_Guid;
    std::int32_t Pages = 0;
};

struct ChatListResultItem {
    json::List<ChatItem> ChatItemList;
    std::optional<protocol::PagingItem> PagingItem;
};

QUORVA_JSON(ChatItem, Type, Id, Text, IsBold, IsItalic, IsUnderLine, IsRead, SenderUserItem,
            ReceiveUserItem, FromUserKey, ToUserKey, ColorCode, GiftID, RoomItem, UpdateAt)
QUORVA_JSON(ChatListItem, Recipient_Guid, Pages)
QUORVA_JSON(ChatListResultItem, ChatItemList, PagingItem)

}  // namespace quorva::protocol
