#include "main/requests/UserRequestBindings.h"

#include "common/context/EventNames.h"
#include "main/requests/UserRequestCommands.h"
#include "main/requests/UserRequestHandlers.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::main {

namespace {

using T = common::MainTrigger;
using Op = protocol::ClientOperationCode;

std::int32_t code(Op op) {
    return static_cast<std::int32_t>(op);
}

}  // namespace

void mapUserRequests(ioc::CommandBinder& commands) {
    commands.bind<UserProfileHandler>(code(Op::UserInfo));
    commands.bind<KickUserHandler>(code(Op::KickUser));
    commands.bind<UpdateUserProfileHandler>(code(Op::UpdateUserProfile));
    commands.bind<UpdateUserPasswordHandler>(code(Op::UpdatePassword));
    commands.bind<UserCoinHandler>(code(Op::UserCoin));
    commands.bind<ReportUserHandler>(code(Op::Report));
    commands.bind<InviteHandler>(code(Op::Invite));

    commands.bind<ShowProfileCommand>(common::UserEvent::SHOW_USER_INFO);
    commands.bind<ShowUserCoinCommand>(common::UserEvent::SHOW_USER_COIN);
    commands.bind<KickUserCommand>(common::SecurityEvent::KICK_USER);
    commands.bind<UpdateUserProfileCommand>(common::UserEvent::USER_UPDATE_PROFILE);
    commands.bind<InviteGlobalCommand>(InviteEvent::INVITE_JOIN_ROOM);
    commands.bind<GetUserProfileCommand>(fsm::enumName(T::action_user_info));
    commands.bind<GetUserCoinCommand>(fsm::enumName(T::action_user_coin));
    commands.bind<UpdateUserPasswordCommand>(fsm::enumName(T::action_update_password));
}

void mapUserLogRequest(ioc::CommandBinder& commands) {
    commands.bind<UserLogHandler>(code(Op::UserLogList));
}

void mapShowReport(ioc::CommandBinder& commands) {
    commands.bind<ShowReportCommand>(common::UserEvent::SHOW_USER_REPORT);
}

}  // namespace quorva::main
