#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 58: accepts the request of the user under 31. The reply's FriendItem (35) is the pair as it now
// stands.
class AcceptFriendRequestHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::AcceptFriendRequest;
    }
    const char* name() const override { return "AcceptFriendRequestHandler"; }
    void succeed(const protocol::FriendItem& item) override {
        SM->AcceptFriendRequestSuccess(item);
    }
};

}  // namespace quorva::social
