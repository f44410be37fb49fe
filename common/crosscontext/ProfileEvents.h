#pragma once

#include <string>

#include "platform/ioc/EventKey.h"
#include "platform/json/Json.h"
#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The recipient of a gift, as the gift shop takes it.
struct GiftUserItem {
    json::Text UserKey;
    json::Text UserName;
    json::Text UserMessage;
    bool isLogin = false;
    json::Text GenderKey;
    json::Text AvatarKey;
    bool isSameRoom = false;
};

// What the profiles ask of the modules that own gifts, the bank and friends;
// each reaches its module through the cross-context bridge.
struct ProfileEvent {
    static constexpr ioc::Key<GiftUserItem> SHOW_GIFT_SHOP{"SHOW_GIFT_SHOP"};
    static constexpr ioc::Key<protocol::UserItem> BANK_GIVE{"BANK_GIVE"};
    static constexpr ioc::Key<protocol::UserItem> FORWARD_FRIEND_INFO{"FORWARD_FRIEND_INFO"};
};

}  // namespace quorva::common
