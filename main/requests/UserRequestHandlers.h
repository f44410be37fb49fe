#pragma once

#include <memory>
#include <string_view>

#include "common/context/ContextViewObject.h"
#include "common/crosscontext/ILogModel.h"
#include "common/models/IMainUserModel.h"
#include "common/service/ServiceHandler.h"
#include "main/requests/ReportWait.h"
#include "platform/ioc/EventDispatcher.h"

// Handlers of the lobby's user requests; each request carries 42 =
// "MainModule" so its reply comes back to the main context. No handler logs a
// password, a token, a room key or a receipt.
namespace quorva::main {

// 34: another player's profile, opened through "show_user_info".
class UserProfileHandler final : public common::ServiceHandler {
  public:
    void Execute() override;
};

// 67: the own status text, avatar, gender and visibility; the own-profile
// screen closes while the change is sent and a toast tells the outcome.
class UpdateUserProfileHandler final : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::IMainUserModel> mainUser;
};

// 75: a player's coins, shown in a message box.
class UserCoinHandler final : public common::ServiceHandler {
  public:
    void Execute() override;
};

// 74: the own password; the outcome is told in a message box.
class UpdateUserPasswordHandler final : public common::ServiceHandler {
  public:
    void Execute() override;
};

// 65: removes a player from the server; logged only.
class KickUserHandler final : public common::ServiceHandler {
  public:
    void Execute() override;
};

// 69: the own coin and gem history, handed to the log model.
class UserLogHandler final : public common::ServiceHandler {
  public:
    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<common::ILogModel> LogModel;
};

// 76: reports a player; the reply tells the player whether it was taken. A
// refusal without text, or no reply within ReportWait::ANSWER_SECONDS, reads
// ReportNotSent.
class ReportUserHandler final : public common::ServiceHandler {
  public:
    static constexpr std::string_view ReportSent = "Your report was submitted, Thanks!";
    static constexpr std::string_view ReportNotSent = "Your report was not sent.";

    void inject(ioc::Injector& injector);
    void Execute() override;

    std::shared_ptr<ioc::EventDispatcher> eventDispatcher;
    std::shared_ptr<common::ContextViewObject> contextView;
    std::shared_ptr<ReportWait> wait;

  private:
    void watch();
};

// 79: invites the lobby to a room. The room's key never leaves the client;
// an accepted invitation is confirmed in a message box.
class InviteHandler final : public common::ServiceHandler {
  public:
    static constexpr std::string_view InviteSentTitle = "INVITATION";
    static constexpr std::string_view InviteSent = "Your invitation was sent.";
    void Execute() override;
};

}  // namespace quorva::main
