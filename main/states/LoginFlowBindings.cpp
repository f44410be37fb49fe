/*
 * Fills the command binder with the table that drives the login flow, from event key to the class
 * that runs for it. The keys are operation codes, trigger names and LoginEvent names. A chain
 * crosses the table more than once: entering state_logout runs LogoutStateCommand, which
 * dispatches Op::Logout, which runs LogoutHandler.
 */
#include "main/states/LoginFlowBindings.h"

#include "common/context/EventNames.h"
#include "common/crosscontext/MainTrigger.h"
#include "main/login/LoginHandler.h"
#include "main/login/LogoutHandler.h"
#include "main/login/UpdateUsernameHandler.h"
#include "main/states/ConnectStateCommands.h"
#include "main/states/LoginStateCommands.h"
#include "main/states/RegisterStateCommands.h"
#include "main/states/SessionStateCommands.h"
#include "main/states/UserNameStateCommands.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

using T = common::MainTrigger;
using Op = protocol::ClientOperationCode;

}  // namespace

void mapLoginFlow(ioc::CommandBinder& commands) {
    // State commands reach handlers through these codes: UpdateUserNameWaitingStateCommand, for
    // one, dispatches UpdateUsername with the name as its data. The Connected and Config codes,
    // which the connect commands dispatch, are not bound by this function.
    commands.bind<LoginHandler>(ioc::keyOf(Op::Login));
    commands.bind<LogoutHandler>(ioc::keyOf(Op::Logout));
    commands.bind<UpdateUsernameHandler>(ioc::keyOf(Op::UpdateUsername));

    // The state machine dispatches the trigger named like the state it enters, so the key here
    // must be that trigger. A state left out would still be announced, but no command from this
    // table would do its work.
    commands.bind<ConnectStateCommand>(ioc::keyOf(T::state_connect));
    commands.bind<ConnectWaitingStateCommand>(ioc::keyOf(T::state_connect_waiting));
    commands.bind<ConnectSuccessStateCommand>(ioc::keyOf(T::state_connect_success));
    commands.bind<ConnectErrorStateCommand>(ioc::keyOf(T::state_connect_fail));
    commands.bind<LoadModuleListStateCommand>(ioc::keyOf(T::state_load_module_list));
    commands.bind<LoginStateCommand>(ioc::keyOf(T::state_login));
    commands.bind<LoginSocialStateCommand>(ioc::keyOf(T::state_login_social));
    commands.bind<LoginWaitingStateCommand>(ioc::keyOf(T::state_login_waiting));
    commands.bind<LoginSuccessStateCommand>(ioc::keyOf(T::state_login_success));
    commands.bind<LoginErrorStateCommand>(ioc::keyOf(T::state_login_error));
    commands.bind<LoginCommand>(common::LoginEvent::LOGIN);

    commands.bind<UpdateUserNameStateCommand>(ioc::keyOf(T::state_update_username));
    commands.bind<UpdateUserNameWaitingStateCommand>(ioc::keyOf(T::state_update_username_waiting));
    commands.bind<UpdateUserNameSuccessStateCommand>(ioc::keyOf(T::state_update_username_success));
    commands.bind<UpdateUserNameFailStateCommand>(ioc::keyOf(T::state_update_username_fail));
    commands.bind<ReadyStateCommand>(ioc::keyOf(T::state_ready));
    commands.bind<LogoutStateCommand>(ioc::keyOf(T::state_logout));
    commands.bind<LogoutSuccessStateCommand>(ioc::keyOf(T::state_logout_success));
    commands.bind<RegisterStateCommand>(ioc::keyOf(T::state_register));
    commands.bind<RegisterViewCommand>(ioc::keyOf(T::event_register_view));
    commands.bind<DisconnectedStateCommand>(ioc::keyOf(T::state_disconnected));
    // Both keys lead to the same command, so either route passes its check that the current state
    // can restart.
    commands.bind<ReconnectCommand>(common::LoginEvent::RECONNECT);
    commands.bind<ReconnectCommand>(ioc::keyOf(T::action_reconnect));
}

}  // namespace quorva::main
