#pragma once

#include <utility>
#include <vector>

#include "platform/signin/IPlatformSignIn.h"

namespace quorva::signin {

// The double: records the calls and keeps the callbacks until the test
// answers them.
class ScriptedPlatformSignIn final : public IPlatformSignIn {
  public:
    bool available() const override { return true; }
    void signIn(SignInDone done) override {
        ++signInCalls;
        signInDone_ = std::move(done);
    }
    void credentialState(const std::string& userId, StateDone done) override {
        stateQueries.push_back(userId);
        stateDone_ = std::move(done);
    }

    // Ends the pending sign-in; false when none is pending.
    bool finishSignIn(const PlatformSignInResult& result) {
        auto done = std::exchange(signInDone_, nullptr);
        if (!done) {
            return false;
        }
        done(result);
        return true;
    }
    bool answerState(CredentialState state) {
        auto done = std::exchange(stateDone_, nullptr);
        if (!done) {
            return false;
        }
        done(state);
        return true;
    }

    int signInCalls = 0;
    std::vector<std::string> stateQueries;

  private:
    SignInDone signInDone_;
    StateDone stateDone_;
};

}  // namespace quorva::signin
