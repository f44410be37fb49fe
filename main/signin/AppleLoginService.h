#pragma once

#include <memory>

#include "common/crosscontext/IMainStateMachine.h"
#include "main/signin/IAppleLoginService.h"
#include "platform/ioc/Injector.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// The platform sign-in's user id, already obtained by the login screen,
// becomes a login of provider Apple. An empty id never signs in: it sends the
// player back to the login screen.
class AppleLoginService final : public IAppleLoginService {
  public:
    AppleLoginService();

    void inject(ioc::Injector& injector);

    void InitLogin() override {}
    void Login(const std::string& token) override { SendLoginRequestToServer(token); }
    void Logout() override {}

    void SendLoginRequestToServer(const std::string& token);

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
};

}  // namespace quorva::main
