/*
 * Applies a pushed end of a friendship or request: closes the control bar, chat and detail prefabs
 * if cardIsOpen holds, then removes the item from the list and its Pending notification.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 206: a user ended the friendship or withdrew a request.
class UnFriendEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "UnFriendEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        if (cardIsOpen(item)) {
            close({FriendViewModel::FriendControlBarPrefab, FriendViewModel::FriendChatPrefab,
                   FriendViewModel::FriendDetailPrefab});
        }
        FriendListModel->RemoveFriend(item);
        NotificationModel->RemoveNoti(item, NotiState::Pending);
    }
};

}  // namespace quorva::social
