#pragma once

#include <memory>
#include <string_view>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/models/LobbyModels.h"
#include "main/models/ReportModel.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/EventKey.h"
#include "platform/ioc/Injector.h"

// Commands that pass the lobby's user requests on, to a handler's code or to
// the application state machine (which lets some leave only in ready).
namespace quorva::main {

struct InviteEvent {
    static constexpr ioc::Key<protocol::RoomItem> INVITE_JOIN_ROOM{"invite_join_room"};
};

// "show_user_info": a UserItem opens the other player's profile, a user key
// asks the server for it (in ready only), the signed-in player's own key and
// anything else open the own one.
class ShowProfileCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IProfileModel> profileModel;
    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IMainUserModel> mainUserModel;
};

// "show_user_coin" with a user key: GetUserCoin through the state machine.
class ShowUserCoinCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { MSM = injector.get<common::IMainStateMachine>(); }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
};

// "show_user_report" with a UserItem: makes it the report's target and opens
// the report screen; anything else does nothing.
class ShowReportCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) { reportModel = injector.get<IReportModel>(); }
    void execute() override;

    std::shared_ptr<IReportModel> reportModel;
};

// "kick_user" with a KickItem: operation code 65.
class KickUserCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "user_update_profile" with a ProfileItem: operation code 67.
class UpdateUserProfileCommand final : public ioc::Command {
  public:
    void execute() override;
};

// "invite_join_room" with a RoomItem: operation code 79.
class InviteGlobalCommand final : public ioc::Command {
  public:
    void execute() override;
};

// action_user_info with a user key: operation code 34.
class GetUserProfileCommand final : public ioc::Command {
  public:
    void execute() override;
};

// action_user_coin with a user key: operation code 75.
class GetUserCoinCommand final : public ioc::Command {
  public:
    void execute() override;
};

// action_update_password with a PasswordItem: operation code 74.
class UpdateUserPasswordCommand final : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::main
