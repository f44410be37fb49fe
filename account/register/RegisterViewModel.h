#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::account {

// The registration module's view model: the names of its three forms; the
// waiting screen is the shared "WaitingPrefab".
class RegisterViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view RegisterPrefab = "RegisterPrefab";
    static constexpr std::string_view ForgetPasswordPrefab = "ForgetPasswordPrefab";
    static constexpr std::string_view ActivationCodePrefab = "ActivationCodePrefab";
    static constexpr std::string_view WaitingPrefab = common::GameViewModel::WaitingPrefab;
    static constexpr std::string_view MODULE_ID = "RegisterModule";
};

}  // namespace quorva::account
