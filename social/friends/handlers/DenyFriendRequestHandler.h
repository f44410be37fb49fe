#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 57: denies the request of the user under 31. The reply's FriendItem (35) is the pair as it now
// stands.
class DenyFriendRequestHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::DenyFriendRequest;
    }
    const char* name() const override { return "DenyFriendRequestHandler"; }
    void succeed(const protocol::FriendItem& item) override { SM->DenyFriendRequestSuccess(item); }
};

}  // namespace quorva::social
