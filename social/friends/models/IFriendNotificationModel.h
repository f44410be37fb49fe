/*
 * Lets callers report relationship changes and chat lines without knowing how they are shown; the
 * shown flag must be kept current for an implementation to tell an open window from a closed one.
 */
#pragma once

#include <vector>

#include "protocol/shared/ChatItem.h"
#include "protocol/shared/UserItem.h"
#include "social/friends/models/FriendItemNoti.h"

namespace quorva::social {

// What makes the friends button blink and which tabs get a badge.
class IFriendNotificationModel {
  public:
    virtual ~IFriendNotificationModel() = default;

    // Returned by mutable reference, so a caller can change the queue directly.
    virtual std::vector<FriendItemNoti>& NotiFriends() = 0;
    virtual void NotiFriends(std::vector<FriendItemNoti> items) = 0;
    virtual void AddNoti(const protocol::FriendItem& data, NotiState state) = 0;
    virtual void AddChatNoti(const protocol::ChatItem& data) = 0;
    virtual void RemoveNoti(const protocol::FriendItem& data, NotiState state) = 0;
    virtual void RemoveAllNoti() = 0;
    virtual bool isShowFriendView() const = 0;
    virtual void isShowFriendView(bool shown) = 0;
};

}  // namespace quorva::social
