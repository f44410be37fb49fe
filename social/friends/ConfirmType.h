#pragma once

#include <string_view>

namespace quorva::social {

// What the friends confirm dialog confirms (FriendConfirmModel.ConfirmType).
struct ConfirmType {
    static constexpr std::string_view CancelRequest = "Cancel Request";
    static constexpr std::string_view UnFriend = "UnFriend";
    static constexpr std::string_view Block = "Block";
    static constexpr std::string_view DenyAll = "Deny All";
};

}  // namespace quorva::social
