/*
 * Updates the friend list and adds a friend notification when a request is accepted, closing the
 * detail card first if it shows that user.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 205: a user accepted the player's request.
class AcceptFriendRequestEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "AcceptFriendRequestEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        // Checked before the current friend is cleared, since the check reads it.
        if (cardIsOpen(item)) {
            CurrentFriendModel->FriendItem(nullptr);
            close({FriendViewModel::FriendDetailPrefab});
        }
        FriendListModel->UpdateFriend(item);
        NotificationModel->AddNoti(item, NotiState::Friend);
    }
};

}  // namespace quorva::social
