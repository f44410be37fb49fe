/*
 * Gives the shared form mediator what it leaves open for this form: the two outcome triggers and
 * the machine call that takes the address.
 */
#pragma once

#include <string>

#include "account/register/views/RegisterActivationCodeView.h"
#include "account/register/views/RegisterEmailFormMediator.h"

namespace quorva::account {

// The activation-code form's road through the registration machine.
class RegisterActivationCodeMediator
    : public RegisterEmailFormMediator<RegisterActivationCodeMediator, RegisterActivationCodeView> {
  public:
    static constexpr RegisterTrigger ERROR_TRIGGER = RegisterTrigger::state_activation_code_error;
    static constexpr RegisterTrigger SUCCESS_TRIGGER =
        RegisterTrigger::state_activation_code_success;

    // Must stay public, since the base calls it through a cast to this class.
    void Send(const std::string& email) { SM->ActivationCodeWaiting(email); }
};

}  // namespace quorva::account
