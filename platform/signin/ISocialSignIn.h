#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorva::signin {

// How a sign-in dialog ended; whether a user is now signed in is asked of the
// SDK (isLoggedIn) rather than read from here.
struct SignInResult {
    bool cancelled = false;
    std::string error;  // empty when none
};

// A social network's sign-in SDK. Callbacks arrive on the main thread.
class ISocialSignIn {
  public:
    using InitDone = std::function<void()>;
    // Receives whether the game is shown (false while the SDK's own window
    // covers it).
    using HideCallback = std::function<void(bool gameShown)>;
    using LogInDone = std::function<void(const SignInResult&)>;

    virtual ~ISocialSignIn() = default;

    // Whether this platform offers the sign-in at all; the login screen shows
    // the network's button only then.
    virtual bool available() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(InitDone onInitComplete, HideCallback onHide) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LogInDone done) = 0;
    // The current access token's text; empty when none.
    virtual std::string accessToken() const = 0;
    virtual void logOut() = 0;
};

// No social network sign-in on a desktop: initialising succeeds, every sign-in
// ends at once with the error "not available" and no user, so the caller goes
// back to its login screen.
class DesktopSocialSignIn final : public ISocialSignIn {
  public:
    bool available() const override { return false; }
    bool isInitialized() const override { return initialized_; }
    void initialize(InitDone onInitComplete, HideCallback) override {
        initialized_ = true;
        if (onInitComplete) {
            onInitComplete();
        }
    }
    bool isLoggedIn() const override { return false; }
    void logInWithReadPermissions(const std::vector<std::string>&, LogInDone done) override {
        if (done) {
            done(SignInResult{false, "not available"});
        }
    }
    std::string accessToken() const override { return {}; }
    void logOut() override {}

  private:
    bool initialized_ = false;
};

}  // namespace quorva::signin
