#pragma once

#include <string_view>

namespace quorva::economy {

// The bonus module's event names; its own flow raises none of them.
struct BonusEvent {
    static constexpr std::string_view MESSAGE = "message";
    static constexpr std::string_view SHOW_USER_INFO = "show_user_info";
    static constexpr std::string_view ERROR_MESSAGE = "error_message";
};

}  // namespace quorva::economy
