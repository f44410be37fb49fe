#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 60: unblocks the user under 31. The reply's FriendItem (35) is the pair as it now stands.
class UnBlockFriendHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::UnBlockFriend;
    }
    const char* name() const override { return "UnBlockFriendHandler"; }
    void succeed(const protocol::FriendItem& item) override { SM->UnBlockFriendSuccess(item); }
};

}  // namespace quorva::social
