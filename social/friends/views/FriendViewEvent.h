#pragma once

#include "common/crosscontext/FriendItemSuper.h"
#include "platform/ioc/EventKey.h"
#include "protocol/shared/UserItem.h"

namespace quorva::social {

// The events the friends window's screens raise on the friends context.
struct FriendViewEvent {
    // Shows the entry's detail card.
    static constexpr ioc::Key<common::FriendEntry> SHOW_FRIEND_DETAIL{"SHOW_FRIEND_DETAIL"};
    // Shows the entry's private chat and its control bar.
    static constexpr ioc::Key<common::FriendEntry> SHOW_FRIEND_CHAT{"SHOW_FRIEND_CHAT"};
    static constexpr ioc::Key<protocol::UserItem> Friend_User_Info{"Friend_User_Info"};
    static constexpr ioc::Key<> EXIT_SEARCH_MODE{"exit_search_mode"};
    static constexpr ioc::Key<> ENTER_CHAT_MODE{"enter_chat_mode"};
    static constexpr ioc::Key<> SHOW_CONFIRM{"SHOW_CONFIRM"};
};

}  // namespace quorva::social
