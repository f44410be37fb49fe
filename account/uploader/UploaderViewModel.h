#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::account {

// The avatar upload module's view model: its screen names.
class UploaderViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view UploaderPrefab = "UploaderPrefab";
    static constexpr std::string_view WaitingPrefab = "WaitingPrefab";
    static constexpr std::string_view MODULE_ID = "UploaderModule";
};

}  // namespace quorva::account
