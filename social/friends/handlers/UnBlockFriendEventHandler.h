/*
 * Applies a pushed unblock: closes the detail prefab if cardIsOpen holds for the item, then
 * removes the item from the list and its Block notification from the notification model.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 208: a user unblocked the player.
class UnBlockFriendEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "UnBlockFriendEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        if (cardIsOpen(item)) {
            close({FriendViewModel::FriendDetailPrefab});
        }
        FriendListModel->RemoveFriend(item);
        NotificationModel->RemoveNoti(item, NotiState::Block);
    }
};

}  // namespace quorva::social
