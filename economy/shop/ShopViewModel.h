#pragma once

#include <string_view>

#include "common/views/ViewModel.h"

namespace quorva::economy {

// The shop module's view variants and its screen names.
class ShopViewModel : public common::ViewModel {
  public:
    static constexpr std::string_view ShopPrefab = "ShopPrefab";
    static constexpr std::string_view GiftShopPrefab = "GiftShopPrefab";
    static constexpr std::string_view GlobalGiftPrefab = "GlobalGiftPrefab";
};

}  // namespace quorva::economy
