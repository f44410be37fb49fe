/*
 * Connects the registration module's events to the code that answers them. Requests and replies
 * are bound by numeric operation code, the machine's moves by trigger name, so a state entry
 * dispatches a name, its command runs, and a waiting command in turn dispatches a code that
 * reaches a handler. Everything shares the one machine bound here as a singleton.
 */
#include "account/register/RegisterContext.h"

#include "account/register/ActivationCodeHandler.h"
#include "account/register/ForgetPasswordHandler.h"
#include "account/register/RegisterHandler.h"
#include "account/register/RegisterStateCommands.h"
#include "account/register/RegisterStateMachine.h"
#include "account/register/RegisterViewModel.h"
#include "account/register/views/RegisterScreens.h"
#include "common/context/EventNames.h"
#include "common/lifecycle/ModuleStartCommand.h"
#include "common/lifecycle/ModuleStateCommands.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::account {
namespace {

// The commands that dispatch requests make the same cast; if the two differed, a request would
// find no handler.
std::int32_t key(protocol::ClientOperationCode code) {
    return static_cast<std::int32_t>(code);
}
// Takes the name from the enum, as the machine does when it dispatches, so binding and event
// cannot drift apart.
std::string_view name(RegisterTrigger trigger) {
    return fsm::enumName(trigger);
}

}  // namespace

void RegisterContext::mapBindings() {
    ModuleContext::mapBindings();
    // Unbinding first drops an earlier mapping of the event before it is bound anew.
    bridge().unbind(SHOW_REGISTER_EVENT);
    bridge().bind(SHOW_REGISTER_EVENT);

    auto& in = injector();
    // A singleton, because handlers and commands must move the same machine; separate instances
    // would each hold their own state.
    in.bindSingleton<IRegisterStateMachine, RegisterStateMachine>();
    in.bindSingleton<common::IViewModel, RegisterViewModel>();

    using Op = protocol::ClientOperationCode;
    using T = RegisterTrigger;
    auto& c = commandBinder();
    c.bind<RegisterHandler>(key(Op::RegisterUser));
    c.bind<ActivationCodeHandler>(key(Op::ResendActivationCode));
    c.bind<ForgetPasswordHandler>(key(Op::ForgetPassword));
    c.bind<RegisterInitializeStateCommand>(name(T::state_initialize));
    c.bind<RegisterReadyStateCommand>(name(T::state_ready));
    c.bind<RegisterRegisterStateCommand>(name(T::state_register));
    c.bind<RegisterRegisterWaitingStateCommand>(name(T::state_register_waiting));
    c.bind<RegisterRegisterSuccessStateCommand>(name(T::state_register_success));
    c.bind<RegisterRegisterErrorStateCommand>(name(T::state_register_error));
    c.bind<RegisterForgetPasswordStateCommand>(name(T::state_forget_password));
    c.bind<RegisterForgetPasswordWaitingStateCommand>(name(T::state_forget_password_waiting));
    c.bind<RegisterForgetPasswordSuccessStateCommand>(name(T::state_forget_password_success));
    c.bind<RegisterForgetPasswordErrorStateCommand>(name(T::state_forget_password_error));
    c.bind<RegisterActivationCodeStateCommand>(name(T::state_activation_code));
    c.bind<RegisterActivationCodeWaitingStateCommand>(name(T::state_activation_code_waiting));
    c.bind<RegisterActivationCodeSuccessStateCommand>(name(T::state_activation_code_success));
    c.bind<RegisterActivationCodeErrorStateCommand>(name(T::state_activation_code_error));
    c.bind<RegisterErrorStateCommand>(name(T::state_error));
    c.bind<RegisterStartRegisterCommand>(SHOW_REGISTER_EVENT);

    RegisterScreens::BindMediators(mediationBinder());

    // Start-up is bound once, while the form events above can recur. When the assets are loaded,
    // RegisterStartCommand attaches the screen controller.
    c.bindOnce<common::ModuleStartCommand>(common::QRContextEvent::START);
    c.bindOnce<common::ModuleLoadAssetSuccessStateCommand, RegisterStartCommand>(
        "module_state_load_asset_success");
}

}  // namespace quorva::account
