#pragma once

#include <memory>
#include <string>

#include "common/crosscontext/IMainStateMachine.h"
#include "main/signin/ISocialLoginService.h"
#include "platform/engine/IClock.h"
#include "platform/ioc/Injector.h"
#include "platform/signin/ISocialSignIn.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::main {

// Runs inside the login_social state: initialises the network's SDK when
// needed, signs in with the read permissions, and hands the token on as a
// login of provider Facebook. The token is never logged.
class SocialLoginService final : public ISocialLoginService {
  public:
    SocialLoginService();

    void inject(ioc::Injector& injector);

    void InitLogin() override;
    void Logout() override;

    void Login();
    void LoginWithFacebookSuccess(const std::string& token);
    // The SDK's callbacks.
    void InitCallback();
    void OnHideUnity(bool isGameShown);
    void AuthCallback(const signin::SignInResult& result);

    std::shared_ptr<common::IMainStateMachine> MSM;
    std::shared_ptr<protocol::LoginItem> LoginItem;
    std::shared_ptr<signin::ISocialSignIn> sdk;
    // Stopped while the SDK's window covers the game; none is fine.
    std::shared_ptr<engine::IClock> clock;

  private:
    // Callbacks handed to the SDK hold this only weakly.
    std::shared_ptr<SocialLoginService*> self_;
};

}  // namespace quorva::main
