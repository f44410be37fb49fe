/*
 * Wires the lobby's user requests to the classes that serve them. Handlers are bound under keys
 * made from operation codes, commands under event or trigger names. Several commands end by
 * dispatching an operation's key, so the code a command uses must be one that is bound to a
 * handler. The coin log and report rows have functions of their own, so each can be bound or left
 * out separately.
 */
#include "main/requests/UserRequestBindings.h"

#include "common/context/EventNames.h"
#include "main/requests/UserRequestCommands.h"
#include "main/requests/UserRequestHandlers.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

using T = common::MainTrigger;
using Op = protocol::ClientOperationCode;

}  // namespace

void mapUserRequests(ioc::CommandBinder& commands) {
    commands.bind<UserProfileHandler>(ioc::keyOf(Op::UserInfo));
    commands.bind<KickUserHandler>(ioc::keyOf(Op::KickUser));
    commands.bind<UpdateUserProfileHandler>(ioc::keyOf(Op::UpdateUserProfile));
    commands.bind<UpdateUserPasswordHandler>(ioc::keyOf(Op::UpdatePassword));
    commands.bind<UserCoinHandler>(ioc::keyOf(Op::UserCoin));
    commands.bind<ReportUserHandler>(ioc::keyOf(Op::Report));
    commands.bind<InviteHandler>(ioc::keyOf(Op::Invite));

    commands.bind<ShowProfileCommand>(common::UserEvent::SHOW_USER_INFO);
    commands.bind<ShowUserCoinCommand>(common::UserEvent::SHOW_USER_COIN);
    commands.bind<KickUserCommand>(common::SecurityEvent::KICK_USER);
    commands.bind<UpdateUserProfileCommand>(common::UserEvent::USER_UPDATE_PROFILE);
    commands.bind<InviteGlobalCommand>(InviteEvent::INVITE_JOIN_ROOM);
    // These three run on trigger names and pass on to the handlers above: GetUserProfileCommand,
    // for one, dispatches UserInfo, which UserProfileHandler is bound to.
    commands.bind<GetUserProfileCommand>(fsm::enumName(T::action_user_info));
    commands.bind<GetUserCoinCommand>(fsm::enumName(T::action_user_coin));
    commands.bind<UpdateUserPasswordCommand>(fsm::enumName(T::action_update_password));
}

void mapUserLogRequest(ioc::CommandBinder& commands) {
    commands.bind<UserLogHandler>(ioc::keyOf(Op::UserLogList));
}

void mapShowReport(ioc::CommandBinder& commands) {
    commands.bind<ShowReportCommand>(common::UserEvent::SHOW_USER_REPORT);
}

}  // namespace quorva::main
