#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 56: a friend request to the user under 31. The reply's FriendItem (35) is the pair as it now
// stands.
class SendFriendRequestHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::SendFriendRequest;
    }
    const char* name() const override { return "SendFriendRequestHandler"; }
    void succeed(const protocol::FriendItem& item) override { SM->SendFriendRequestSuccess(item); }
};

}  // namespace quorva::social
