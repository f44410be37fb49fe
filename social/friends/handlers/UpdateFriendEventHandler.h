/*
 * Applies changed user data to the friend list first and then, for an accepted friend, to the chat
 * model.
 */
#pragma once

#include "social/friends/handlers/FriendEventHandler.h"
#include "social/friends/models/FriendViewModel.h"

namespace quorva::social {

// 210: a user's data changed; an accepted friend's cached lines take it too.
class UpdateFriendEventHandler : public FriendEventHandler {
  protected:
    const char* name() const override { return "UpdateFriendEventHandler"; }
    void Apply(const protocol::FriendItem& item) override {
        FriendListModel->UpdateFrienData(item);
        if (FriendListModel->IsAcceptedFriend(senderKey(item), recipientKey(item))) {
            // The entry is read back from the list to find the other user; without an entry or
            // that user's data the chat model is left alone.
            const auto entry = FriendListModel->GetFriend(senderKey(item), recipientKey(item));
            if (const auto other = entry ? entry->OtherUserItem() : std::nullopt) {
                ChatModel->UpdateChatData(*other);
            }
        }
    }
};

}  // namespace quorva::social
