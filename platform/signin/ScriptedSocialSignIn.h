#pragma once

#include "platform/signin/ISocialSignIn.h"

namespace quorva::signin {

// The double: records the calls and keeps the callbacks until the test
// answers them. `initialized`, `loggedIn` and `token` are what the SDK reports.
class ScriptedSocialSignIn final : public ISocialSignIn {
  public:
    bool available() const override { return true; }
    bool isInitialized() const override { return initialized; }
    void initialize(InitDone onInitComplete, HideCallback onHide) override;
    bool isLoggedIn() const override { return loggedIn; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LogInDone done) override;
    std::string accessToken() const override { return loggedIn ? token : std::string(); }
    void logOut() override;

    // Ends the pending initialisation; false when none is pending.
    bool finishInit(bool success);
    // Reports the SDK's window as shown over the game or gone.
    bool hide(bool gameShown);
    // Ends the pending dialog: signed in with `userToken`, or cancelled.
    bool finishLogIn(bool signedIn, const std::string& userToken = {});

    bool initialized = false;
    bool loggedIn = false;
    std::string token;

    int initCalls = 0;
    int logOutCalls = 0;
    std::vector<std::vector<std::string>> logInCalls;  // the permissions of each

  private:
    InitDone initDone_;
    HideCallback onHide_;
    LogInDone logInDone_;
};

}  // namespace quorva::signin
