#pragma once

#include <memory>

#include "account/register/IRegisterStateMachine.h"
#include "common/context/DataItems.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"

// The commands bound to the registration machine's trigger names.
namespace quorva::account {

// Base: the context's registration machine.
class RegisterStateCommand : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { SM = injector.get<IRegisterStateMachine>(); }

    std::shared_ptr<IRegisterStateMachine> SM;
};

// "state_initialize": fires state_ready, then the first form's trigger for
// the load request's text "register", "forget_password" or
// "activation_code" (exactly); any other data opens no form.
class RegisterInitializeStateCommand : public RegisterStateCommand {
  public:
    void inject(ioc::Injector& injector) {
        RegisterStateCommand::inject(injector);
        DefaultItem = injector.tryGet<common::LoadModuleItem>();
    }
    void execute() override;

    std::shared_ptr<common::LoadModuleItem> DefaultItem;
};

// A state command that only logs its trigger.
class RegisterLogStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};
class RegisterReadyStateCommand : public RegisterLogStateCommand {};
class RegisterRegisterStateCommand : public RegisterLogStateCommand {};
class RegisterForgetPasswordStateCommand : public RegisterLogStateCommand {};
class RegisterForgetPasswordSuccessStateCommand : public RegisterLogStateCommand {};
class RegisterActivationCodeStateCommand : public RegisterLogStateCommand {};
class RegisterActivationCodeSuccessStateCommand : public RegisterLogStateCommand {};
class RegisterErrorStateCommand : public RegisterLogStateCommand {};

// "state_register_waiting": dispatches 71 with the event's RegisterItem.
class RegisterRegisterWaitingStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_register_success": logs the user's name, fires state_ready.
class RegisterRegisterSuccessStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_register_error": back to the form, state_register.
class RegisterRegisterErrorStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_forget_password_waiting": dispatches 72 with the event's address.
class RegisterForgetPasswordWaitingStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_forget_password_error": back to the form, state_forget_password.
class RegisterForgetPasswordErrorStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_activation_code_waiting": logs, dispatches 73 with the address.
class RegisterActivationCodeWaitingStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "state_activation_code_error": back to the form, state_activation_code.
class RegisterActivationCodeErrorStateCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// "SHOW_REGISTER_EVENT": fires state_register.
class RegisterStartRegisterCommand : public RegisterStateCommand {
  public:
    void execute() override;
};

// After the module's assets: logs the load request's text and attaches the
// screen controller ("view_add" of "RegisterViewController").
class RegisterStartCommand : public RegisterInitializeStateCommand {
  public:
    static constexpr const char* CONTROLLER_NAME = "RegisterViewController";
    static constexpr const char* CONTROLLER_SCRIPT =
        "Assets.Quorva.RegisterModule.Views.DefaultView.RegisterViewController";
    void execute() override;
};

}  // namespace quorva::account
