/*
 * Handles being blocked: old entries of the pair are removed, open screens about the user are
 * closed, and the pushed item is stored last.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 207: a user blocked the player; the pair's accepted and pending entries go first.
class BlockFriendEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "BlockFriendEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        // Both keys are passed, so the handler need not know which side is the player.
        FriendListModel->RemoveAcceptedFriend(senderKey(item), recipientKey(item));
        FriendListModel->RemovePendingFriend(senderKey(item), recipientKey(item));
        if (cardIsOpen(item)) {
            close({FriendViewModel::FriendControlBarPrefab, FriendViewModel::FriendChatPrefab,
                   FriendViewModel::FriendDetailPrefab});
        }
        FriendListModel->UpdateFriend(item);
    }
};

}  // namespace quorva::social
