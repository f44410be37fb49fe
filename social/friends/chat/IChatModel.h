#pragma once

#include <map>
#include <string>

#include "social/friends/chat/ChatData.h"

namespace quorva::social {

// The private conversations, keyed by the other user (exact keys).
class IChatModel {
  public:
    using ChatMap = std::map<std::string, ChatDataPtr>;
    virtual ~IChatModel() = default;

    virtual ChatMap& ChatDicts() = 0;
    virtual void ChatDicts(ChatMap chats) = 0;
    virtual void AddChats(const protocol::ChatItem& chatItem) = 0;
    virtual void AddRangeChats(const protocol::ChatListResultItem& data) = 0;
    virtual void ClearMessageByUserKey(const std::string& otherUserKey) = 0;
    // Never none: an unknown key gets a new empty conversation.
    virtual ChatDataPtr GetChatByUserKey(const std::string& otherUserKey) = 0;
    virtual void UpdateChatData(const protocol::UserItem& userItem) = 0;
};

}  // namespace quorva::social
