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

std::string_view name(T trigger) {
    return fsm::enumName(trigger);
}
std::int32_t code(Op op) {
    return static_cast<std::int32_t>(op);
}

}  // namespace

void mapLoginFlow(ioc::CommandBinder& commands) {
    commands.bind<LoginHandler>(code(Op::Login));
    commands.bind<LogoutHandler>(code(Op::Logout));
    commands.bind<UpdateUsernameHandler>(code(Op::UpdateUsername));

    commands.bind<ConnectStateCommand>(name(T::state_connect));
    commands.bind<ConnectWaitingStateCommand>(name(T::state_connect_waiting));
    commands.bind<ConnectSuccessStateCommand>(name(T::state_connect_success));
    commands.bind<ConnectErrorStateCommand>(name(T::state_connect_fail));
    commands.bind<LoadModuleListStateCommand>(name(T::state_load_module_list));
    commands.bind<LoginStateCommand>(name(T::state_login));
    commands.bind<LoginSocialStateCommand>(name(T::state_login_social));
    commands.bind<LoginWaitingStateCommand>(name(T::state_login_waiting));
    commands.bind<LoginSuccessStateCommand>(name(T::state_login_success));
    commands.bind<LoginErrorStateCommand>(name(T::state_login_error));
    commands.bind<LoginCommand>(common::LoginEvent::LOGIN);

    commands.bind<UpdateUserNameStateCommand>(name(T::state_update_username));
    commands.bind<UpdateUserNameWaitingStateCommand>(name(T::state_update_username_waiting));
    commands.bind<UpdateUserNameSuccessStateCommand>(name(T::state_update_username_success));
    commands.bind<UpdateUserNameFailStateCommand>(name(T::state_update_username_fail));
    commands.bind<ReadyStateCommand>(name(T::state_ready));
    commands.bind<LogoutStateCommand>(name(T::state_logout));
    commands.bind<LogoutSuccessStateCommand>(name(T::state_logout_success));
    commands.bind<RegisterStateCommand>(name(T::state_register));
    commands.bind<RegisterViewCommand>(name(T::event_register_view));
    commands.bind<DisconnectedStateCommand>(name(T::state_disconnected));
    commands.bind<ReconnectCommand>(common::LoginEvent::RECONNECT);
    commands.bind<ReconnectCommand>(name(T::action_reconnect));
}

}  // namespace quorva::main
