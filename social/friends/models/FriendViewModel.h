/*
 * Supplies the friends screens' template names as compile-time string views, so using one needs no
 * instance and no allocation. Code that needs an owning string has to build one from the view, and
 * the view type holds no state of its own.
 */
#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::social {

// The friends module's view variants and its screen-template names.
class FriendViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view FriendPrefab = "FriendPrefab";
    static constexpr std::string_view SearchUserDetailPrefab = "SearchUserDetailPrefab";
    static constexpr std::string_view FriendChatPrefab = "FriendChatPrefab";
    static constexpr std::string_view FriendListPrefab = "FriendListPrefab";
    static constexpr std::string_view FriendControlBarPrefab = "FriendControlBarPrefab";
    static constexpr std::string_view FriendDetailPrefab = "FriendDetailPrefab";
    static constexpr std::string_view FriendConfirmPrefab = "FriendConfirmPrefab";
};

}  // namespace quorva::social
