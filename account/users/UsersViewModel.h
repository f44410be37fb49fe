#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::account {

// The users module's view model: the pop-up's screen name.
class UsersViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view UserInfoPrefab = "UserInfoPrefab";
    static constexpr std::string_view MODULE_ID = "UsersModule";
};

}  // namespace quorva::account
