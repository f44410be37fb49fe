/*
 * Typed keys for the users module's events; the type argument is the payload, which show_user_info
 * may leave empty.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/ioc/EventKey.h"

namespace quorva::account {

// The users module's event names.
struct UsersEvent {
    static constexpr ioc::Key<std::string> MESSAGE{"message"};
    static constexpr ioc::Key<std::optional<std::string>> SHOW_USER_INFO{"show_user_info"};
    static constexpr ioc::Key<std::string> ERROR_MESSAGE{"error_message"};
};

}  // namespace quorva::account
