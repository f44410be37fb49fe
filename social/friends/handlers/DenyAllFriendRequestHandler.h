#pragma once

#include "social/friends/handlers/FriendshipHandler.h"

namespace quorva::social {

// 64: denies every request the player received; no 31, and the success
// reply's 35 is not read.
class DenyAllFriendRequestHandler : public FriendshipHandler {
  protected:
    protocol::ClientOperationCode code() const override {
        return protocol::ClientOperationCode::DenyAllFriendRequest;
    }
    const char* name() const override { return "DenyAllFriendRequestHandler"; }
    void succeed(const protocol::FriendItem&) override {
        SM->StateFire(FriendTrigger::state_deny_all_friend_request_success);
    }
    bool takesUser() const override { return false; }
};

}  // namespace quorva::social
