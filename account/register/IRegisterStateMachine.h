/*
 * Defines how forms, commands and reply handlers drive the registration flow without knowing the
 * machine behind it. A Waiting call starts a request with its data, and the matching Success or
 * Error call ends that wait.
 */
#pragma once

#include <memory>
#include <string>

#include "account/register/RegisterStates.h"
#include "platform/fsm/StateMachine.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/UserItem.h"

namespace quorva::account {

using RegisterMachine = fsm::StateMachine<RegisterStates, RegisterTrigger>;

// The registration module's flow: the three forms, their waits and replies.
class IRegisterStateMachine {
  public:
    virtual ~IRegisterStateMachine() = default;

    virtual RegisterMachine& States() = 0;
    // Replaces the whole machine, current state and rows included; the pointer must not be null,
    // since States() dereferences it.
    virtual void States(std::shared_ptr<RegisterMachine> machine) = 0;
    // Logs the trigger and the current state, then fires it.
    virtual void StateFire(RegisterTrigger trigger) = 0;
    // Permitted from the registration form's state; the item travels with the trigger to the
    // command that sends it.
    virtual void RegisterUserWaiting(const protocol::RegisterItem& item) = 0;
    virtual void RegisterUserSuccess(const protocol::UserItem& user) = 0;
    virtual void RegisterUserError(const std::string& message) = 0;
    virtual void ForgetPasswordWaiting(const std::string& email) = 0;
    virtual void ForgetPasswordSuccess(const std::string& message) = 0;
    virtual void ForgetPasswordError(const std::string& message) = 0;
    virtual void ActivationCodeWaiting(const std::string& email) = 0;
    virtual void ActivationCodeSuccess(const std::string& message) = 0;
    virtual void ActivationCodeError(const std::string& message) = 0;
};

}  // namespace quorva::account
