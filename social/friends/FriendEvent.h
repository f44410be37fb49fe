#pragma once

#include "platform/ioc/EventKey.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The friends module's own event names.
struct FriendEvent {
    // Bridged across contexts: opens that user's card in the friends window.
    static constexpr ioc::Key<protocol::UserItem> FORWARD_FRIEND_INFO{"FORWARD_FRIEND_INFO"};
    // The friends screen switches between its normal and its enlarged chat size.
    static constexpr ioc::Key<bool> FRIEND_ZOOM_CHAT_EVENT{"FRIEND_ZOOM_CHAT_EVENT"};
    static constexpr ioc::Key<> PRIVATE_CHAT_EVENT{"PRIVATE_CHAT_EVENT"};
    static constexpr ioc::Key<> SEND_FRIEND_REQUEST_SUCCESS{"SEND_FREIEND_REQUEST_SUCCESS"};
    static constexpr ioc::Key<> QUICK_SEARCH{"QUICK_SEARCH"};
};

}  // namespace quorva::social
