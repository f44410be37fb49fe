#pragma once

#include <memory>
#include <string>

#include "account/register/IRegisterStateMachine.h"
#include "platform/ioc/EventDispatcher.h"
#include "platform/ioc/Injector.h"

namespace quorva::account {

// Each state is entered by the trigger named like it, and its entry runs
// only for that trigger: "action_state_change" with the state, then the
// trigger's name (with the carried value for the nine waiting, success and
// error triggers; nothing more for forget_password and activation_code). A
// trigger fired from an entry's command takes effect at once. A trigger the
// state does not permit is logged and changes nothing.
class RegisterStateMachine : public IRegisterStateMachine {
  public:
    RegisterStateMachine();

    void inject(ioc::Injector& injector) { Dispatcher = injector.get<ioc::EventDispatcher>(); }

    RegisterMachine& States() override { return *states_; }
    void States(std::shared_ptr<RegisterMachine> machine) override { states_ = std::move(machine); }
    void StateFire(RegisterTrigger trigger) override;
    void RegisterUserWaiting(const protocol::RegisterItem& item) override;
    void RegisterUserSuccess(const protocol::UserItem& user) override;
    void RegisterUserError(const std::string& message) override;
    void ForgetPasswordWaiting(const std::string& email) override;
    void ForgetPasswordSuccess(const std::string& message) override;
    void ForgetPasswordError(const std::string& message) override;
    void ActivationCodeWaiting(const std::string& email) override;
    void ActivationCodeSuccess(const std::string& message) override;
    void ActivationCodeError(const std::string& message) override;

    std::shared_ptr<ioc::EventDispatcher> Dispatcher;

  private:
    using T = RegisterTrigger;
    template <class Arg>
    using With = fsm::TriggerWithParameter<T, Arg>;

    using Transition = RegisterMachine::TransitionType;

    void StateChanged(const Transition& transition);
    void StateShown(const Transition& transition);
    template <class Arg>
    void Entered(const Arg& value, const Transition& transition);

    std::shared_ptr<RegisterMachine> states_;
    With<protocol::RegisterItem> _registerTrigger{T::state_register_waiting};
    With<std::string> _registerErrorTrigger{T::state_register_error};
    With<protocol::UserItem> _registerSuccessTrigger{T::state_register_success};
    With<std::string> _forgetPaswordWaitingTrigger{T::state_forget_password_waiting};
    With<std::string> _forgetPaswordSuccessTrigger{T::state_forget_password_success};
    With<std::string> _forgetPaswordErrorTrigger{T::state_forget_password_error};
    With<std::string> _activationCodeWaitingTrigger{T::state_activation_code_waiting};
    With<std::string> _activationCodeSuccessTrigger{T::state_activation_code_success};
    With<std::string> _activationCodeErrorTrigger{T::state_activation_code_error};
};

}  // namespace quorva::account
