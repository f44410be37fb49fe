#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 59: blocks the user under 31. The reply's FriendItem (35) is the pair as it now stands.
class BlockFriendHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::BlockFriend;
    }
    const char* name() const override { return "BlockFriendHandler"; }
    void succeed(const protocol::FriendItem& item) override { SM->BlockFriendSuccess(item); }
};

}  // namespace quorva::social
