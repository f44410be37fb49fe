#pragma once

#include "platform/ioc/EventKey.h"

namespace quorva::social {

// A list refresh name that nothing sends yet.
struct FriendTypeEvent {
    static constexpr ioc::Key<> REFRESH_LIST{"refresh_list"};
};

}  // namespace quorva::social
