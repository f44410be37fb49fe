#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 61: ends the friendship with, or cancels the request to, the user under 31. The reply's
// FriendItem (35) is the pair as it now stands.
class UnFriendHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::UnFriend;
    }
    const char* name() const override { return "UnFriendHandler"; }
    void succeed(const protocol::FriendItem& item) override { SM->UnFriendSuccess(item); }
};

}  // namespace quorva::social
