#pragma once

#include <string>

#include "account/register/views/RegisterEmailForm.h"

namespace quorva::account {

// The activation-code form: asks for the code to be sent again to the address.
class RegisterActivationCodeView : public RegisterEmailForm<RegisterActivationCodeView> {
  public:
    static constexpr ioc::Key<std::string> CLICK_RESEND_ACTIVATION_CODE_EVENT{
        "CLICK_RESEND_ACTIVATION_CODE_EVENT"};
    static constexpr const auto& SEND_EVENT = CLICK_RESEND_ACTIVATION_CODE_EVENT;

    void Init() { InitForm(ResendActivationCodeButton); }
    void OnResendActivationCodeButton() { Send(); }

    engine::Ref<ui::Button> ResendActivationCodeButton;  // optional
};

}  // namespace quorva::account
