#pragma once

#include <string_view>

#include "common/context/MediatedView.h"

namespace quorva::account {

// The registration module's screen controller: a view without content that
// carries RegisterViewControllerMediator for the module's lifetime.
class RegisterViewController : public common::CloneableView<RegisterViewController> {
  public:
    static constexpr std::string_view CLICK_EVENT = "CLICK_EVENT";
};

}  // namespace quorva::account
