/*
 * Applies a pushed friend request: closes the detail prefab if cardIsOpen holds for the item,
 * updates the list with the item, and then adds a pending notification for it.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 203: a user sent the player a friend request.
class SendFriendRequestEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "SendFriendRequestEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        if (cardIsOpen(item)) {
            close({FriendViewModel::FriendDetailPrefab});
        }
        FriendListModel->UpdateFriend(item);
        NotificationModel->AddNoti(item, NotiState::Pending);
    }
};

}  // namespace quorva::social
