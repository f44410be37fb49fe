/*
 * Turns a sign-in at the social network into one trigger on the main state machine. InitLogin gets
 * the SDK ready, then Login reuses a running session or asks the user, and both roads to a token
 * meet in LoginWithFacebookSuccess. A finished request that leaves no session fires state_login
 * instead. inject has to run first, because the methods use sdk and MSM without a check.
 */
#include "main/signin/SocialLoginService.h"

#include "platform/log/Log.h"

namespace quorva::main {

// The shared pointer owns a small cell that holds this, not the service itself. The cell goes when
// the service goes, so a late SDK callback finds its weak pointer expired and does nothing.
SocialLoginService::SocialLoginService() : self_(std::make_shared<SocialLoginService*>(this)) {
    log::info("SocialLoginService");
}

void SocialLoginService::inject(ioc::Injector& injector) {
    MSM = injector.get<common::IMainStateMachine>();
    LoginItem = injector.get<protocol::LoginItem>();
    sdk = injector.get<signin::ISocialSignIn>();
    clock = injector.tryGet<engine::IClock>();
}

void SocialLoginService::InitLogin() {
    if (sdk->isInitialized()) {
        log::info("SocialLoginService::InitLogin already initialised");
        Login();
        return;
    }
    log::info("SocialLoginService::InitLogin initialising");
    std::weak_ptr<SocialLoginService*> weak = self_;
    sdk->initialize(
        [weak] {
            if (auto self = weak.lock()) {
                (*self)->InitCallback();
            }
        },
        [weak](bool isGameShown) {
            if (auto self = weak.lock()) {
                (*self)->OnHideUnity(isGameShown);
            }
        });
}

void SocialLoginService::InitCallback() {
    if (!sdk->isInitialized()) {
        log::info("SocialLoginService::InitCallback failed to initialise the SDK");
        return;
    }
    log::info("SocialLoginService::InitCallback initialised");
    Login();
}

void SocialLoginService::OnHideUnity(bool isGameShown) {
    log::info(std::string("SocialLoginService::OnHideUnity ") +
              (isGameShown ? "game shown, time resumes" : "game hidden, time stops"));
    // Scale 0 while the game is hidden and 1 once it is shown; a different scale set earlier is
    // not restored.
    if (clock) {
        clock->setTimeScale(isGameShown ? 1.0f : 0.0f);
    }
}

void SocialLoginService::Login() {
    if (sdk->isLoggedIn()) {
        log::info("SocialLoginService::Login already signed in");
        LoginWithFacebookSuccess(sdk->accessToken());
        return;
    }
    log::info("SocialLoginService::Login asking for read permissions");
    std::weak_ptr<SocialLoginService*> weak = self_;
    sdk->logInWithReadPermissions({"public_profile", "email"},
                                  [weak](const signin::SignInResult& result) {
                                      if (auto self = weak.lock()) {
                                          (*self)->AuthCallback(result);
                                      }
                                  });
}

void SocialLoginService::AuthCallback(const signin::SignInResult& result) {
    log::info("SocialLoginService::AuthCallback result" +
              (result.error.empty() ? std::string() : ": " + result.error));
    // The session decides, not result.error: a request that failed takes the same road back to
    // state_login as one the user cancelled.
    if (sdk->isLoggedIn()) {
        LoginWithFacebookSuccess(sdk->accessToken());
        return;
    }
    log::info("SocialLoginService::AuthCallback user cancelled login");
    MSM->StateFire(common::MainTrigger::state_login);
}

void SocialLoginService::LoginWithFacebookSuccess(const std::string& token) {
    log::addSecret(token);
    log::info("SocialLoginService::LoginWithFacebookSuccess token received");
    // action_login carries no data of its own, so the shared item must be complete before the
    // trigger is fired.
    LoginItem->Provider = protocol::SocialProviderCode::Facebook;
    LoginItem->AccessToken = token;
    MSM->StateFire(common::MainTrigger::action_login);
}

void SocialLoginService::Logout() {
    if (sdk->isLoggedIn()) {
        log::info("SocialLoginService::Logout");
        sdk->logOut();
    }
}

}  // namespace quorva::main
