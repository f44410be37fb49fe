#pragma once

#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::economy {

// The bonus module's controller: a view without content for its mediator.
class MobileBonusViewController : public common::CloneableView<MobileBonusViewController> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";
};

}  // namespace quorva::economy
