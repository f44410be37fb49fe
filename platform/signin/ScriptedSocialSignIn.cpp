/*
 * Holds the callbacks of a sign-in SDK until the test fires them. The reported state is updated
 * before the callback runs, so a callback that asks isInitialized() or isLoggedIn() sees the new
 * answer. Each kind of callback has one slot, and a newer request replaces a pending one.
 */
#include "platform/signin/ScriptedSocialSignIn.h"

#include <utility>

namespace quorva::signin {

void ScriptedSocialSignIn::initialize(InitDone onInitComplete, HideCallback onHide) {
    ++initCalls;
    initDone_ = std::move(onInitComplete);
    onHide_ = std::move(onHide);
}

void ScriptedSocialSignIn::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    LogInDone done) {
    logInCalls.push_back(permissions);
    logInDone_ = std::move(done);
}

void ScriptedSocialSignIn::logOut() {
    ++logOutCalls;
    loggedIn = false;
    token.clear();
}

bool ScriptedSocialSignIn::finishInit(bool success) {
    // Emptying the slot before the call lets the callback start a new request without it being
    // cleared afterwards.
    auto done = std::exchange(initDone_, nullptr);
    if (!done) {
        return false;
    }
    initialized = success;
    done();
    return true;
}

bool ScriptedSocialSignIn::hide(bool gameShown) {
    if (!onHide_) {
        return false;
    }
    // This callback stays in place, so hiding and showing can be reported repeatedly.
    onHide_(gameShown);
    return true;
}

bool ScriptedSocialSignIn::finishLogIn(bool signedIn, const std::string& userToken) {
    auto done = std::exchange(logInDone_, nullptr);
    if (!done) {
        return false;
    }
    loggedIn = signedIn;
    token = signedIn ? userToken : std::string();
    done(SignInResult{!signedIn, {}});
    return true;
}

}  // namespace quorva::signin
