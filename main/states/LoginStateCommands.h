#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "common/crosscontext/IPlayerPrefsService.h"
#include "main/login/LoginReplyDeadline.h"
#include "main/signin/IAppleLoginService.h"
#include "main/signin/ISocialLoginService.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Injector.h"
#include "platform/settings/ICredentialStore.h"
#include "platform/settings/IKeyValueStore.h"
#include "protocol/shared/AccountItems.h"

// The work of the login states.
namespace quorva::main {

// "state_login": reads the remembered login (not in the browser build); the
// login screen then logs in by itself or waits for the player.
class LoginStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
};

// "state_login_social": starts the provider's sign-in. The platform sign-in
// needs a stored, non-empty user id.
class LoginSocialStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<ISocialLoginService> socialService;
    std::shared_ptr<IAppleLoginService> appleService;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<settings::IKeyValueStore> store;
    std::shared_ptr<settings::ICredentialStore> credentials;
};

// "state_login_waiting": starts the login's answer deadline; the login reply
// moves on.
class LoginWaitingStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector) {
        MSM = injector.get<common::IMainStateMachine>();
        deadline = injector.tryGet<LoginReplyDeadline>();
    }
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<LoginReplyDeadline> deadline;  // none: no deadline
};

// "state_login_success": resets the restart count, saves the login, loads the
// start modules.
class LoginSuccessStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

// "state_login_error": a refused login is not retried by itself.
class LoginErrorStateCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<common::IPlayerPrefsService> playerPrefs;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

// "login" with a LoginItem: takes its credentials and waits for the reply.
class LoginCommand final : public ioc::Command {
  public:
    void inject(ioc::Injector& injector);
    void execute() override;

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::main
