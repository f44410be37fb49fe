/*
 * Handles a denied request: screens showing the user are closed, then the friendship leaves the
 * list and its pending notification is removed.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 204: a user denied the player's request.
class DenyFriendRequestEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "DenyFriendRequestEventHandler"; }
    // The list and notification changes run whether or not the card is open.
    void Apply(const protocol::FriendItem& item) override {
        if (cardIsOpen(item)) {
            close({FriendViewModel::FriendDetailPrefab, FriendViewModel::FriendControlBarPrefab,
                   FriendViewModel::FriendChatPrefab});
        }
        FriendListModel->RemoveFriend(item);
        NotificationModel->RemoveNoti(item, NotiState::Pending);
    }
};

}  // namespace quorva::social
