#pragma once

#include <string>
#include <utility>

#include "social/friends/models/NotiState.h"

namespace quorva::social {

// One queued notification: the other user of a relationship and its kind.
struct FriendItemNoti {
    FriendItemNoti() = default;
    FriendItemNoti(std::string userKey, NotiState state)
        : UserKey(std::move(userKey)), State(state) {}

    std::string UserKey;
    NotiState State = NotiState::Friend;
};

}  // namespace quorva::social
