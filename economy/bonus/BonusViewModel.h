#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::economy {

// The bonus module's screens.
class BonusViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view BonusPrefab = "BonusPrefab";
    static constexpr std::string_view BonusWinPrefab = "BonusWinPrefab";  // no code adds it
};

}  // namespace quorva::economy
