#pragma once

#include <string>

#include "account/register/views/RegisterEmailForm.h"

namespace quorva::account {

// The forgotten-password form: asks for a new password to be sent to the address.
class RegisterForgetPasswordView : public RegisterEmailForm<RegisterForgetPasswordView> {
  public:
    static constexpr ioc::Key<std::string> CLICK_SEND_PASSWORD_EVENT{"CLICK_SEND_PASSWORD_EVENT"};
    static constexpr const auto& SEND_EVENT = CLICK_SEND_PASSWORD_EVENT;

    void Init() { InitForm(SendForgetPasswordButton); }
    void OnSendForgetPasswordButton() { Send(); }

    engine::Ref<ui::Button> SendForgetPasswordButton;  // optional
};

}  // namespace quorva::account
