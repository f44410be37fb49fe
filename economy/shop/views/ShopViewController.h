#pragma once

#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::economy {

// The shop's invisible screen keeper: its mediator follows the machine.
class ShopViewController : public common::CloneableView<ShopViewController> {
  public:
    // Declared; nothing raises it.
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";
};

}  // namespace quorva::economy
