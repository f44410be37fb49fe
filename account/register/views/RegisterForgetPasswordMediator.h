/*
 * Names the outcome triggers and the machine call with which the shared form mediator serves the
 * forgotten-password form.
 */
#pragma once

#include <string>

#include "account/register/views/RegisterEmailFormMediator.h"
#include "account/register/views/RegisterForgetPasswordView.h"

namespace quorva::account {

// The forgotten-password form's road through the registration machine.
class RegisterForgetPasswordMediator
    : public RegisterEmailFormMediator<RegisterForgetPasswordMediator, RegisterForgetPasswordView> {
  public:
    static constexpr RegisterTrigger ERROR_TRIGGER = RegisterTrigger::state_forget_password_error;
    static constexpr RegisterTrigger SUCCESS_TRIGGER =
        RegisterTrigger::state_forget_password_success;

    // Reached from the base without a virtual call, and only with an address the view has already
    // validated.
    void Send(const std::string& email) { SM->ForgetPasswordWaiting(email); }
};

}  // namespace quorva::account
