#pragma once

#include <functional>
#include <string>

namespace quorva::signin {

// The outcome of the platform's sign-in dialog: the user id it returned, empty
// when the player cancelled or the sign-in failed.
struct PlatformSignInResult {
    std::string userId;
    bool cancelled = false;
    std::string error;  // empty when none
};

enum class CredentialState { Authorized, Revoked, NotFound };

// The phone platform's sign-in SDK, driven by the login screen. Callbacks
// arrive on the main thread.
class IPlatformSignIn {
  public:
    using SignInDone = std::function<void(const PlatformSignInResult&)>;
    using StateDone = std::function<void(CredentialState)>;

    virtual ~IPlatformSignIn() = default;

    // Whether this platform offers the sign-in; the login screen shows its
    // button only then.
    virtual bool available() const = 0;
    virtual void signIn(SignInDone done) = 0;
    // Whether a user id returned earlier still stands.
    virtual void credentialState(const std::string& userId, StateDone done) = 0;
};

// No platform sign-in on a desktop: a sign-in ends at once with no user id and
// the error "not available"; no stored id is known.
class DesktopPlatformSignIn final : public IPlatformSignIn {
  public:
    bool available() const override { return false; }
    void signIn(SignInDone done) override {
        if (done) {
            done(PlatformSignInResult{{}, false, "not available"});
        }
    }
    void credentialState(const std::string&, StateDone done) override {
        if (done) {
            done(CredentialState::NotFound);
        }
    }
};

}  // namespace quorva::signin
