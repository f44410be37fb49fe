/*
 * Tells the two sides of a friend item apart by comparing the sender's key with the player's; both
 * methods return nothing for a missing item.
 */
#pragma once

#include <optional>
#include <string>

#include "common/crosscontext/FriendItemSuper.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// Picks one side of a friendship by the signed-in player's key (exact text).
struct FriendItemHelper {
    // Only the sender is compared, so the player must be one of the two sides; any other key
    // counts as the recipient.
    static std::optional<protocol::UserItem> MyUserItem(
        const std::optional<protocol::FriendItem>& friendItem, const std::string& myUserKey) {
        if (!friendItem) {
            return std::nullopt;
        }
        return common::FriendItemSuper::keyOf(friendItem->Sender) == myUserKey
                   ? friendItem->Sender
                   : friendItem->Recipient;
    }
    // Mirror of MyUserItem: with sender "a", recipient "b" and key "b", that one gives the
    // recipient and this one the sender.
    static std::optional<protocol::UserItem> OtherUserItem(
        const std::optional<protocol::FriendItem>& friendItem, const std::string& myUserKey) {
        if (!friendItem) {
            return std::nullopt;
        }
        return common::FriendItemSuper::keyOf(friendItem->Sender) == myUserKey
                   ? friendItem->Recipient
                   : friendItem->Sender;
    }
};

}  // namespace quorva::social
