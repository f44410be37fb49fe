#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::economy {

// The bank module's view variants, with its two screen-template names.
class BankViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view BankPrefab = "BankPrefab";
    static constexpr std::string_view BankGivePrefab = "BankGivePrefab";
};

}  // namespace quorva::economy
