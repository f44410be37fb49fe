/*
 * Checks two kinds of sign-in services: desktop ones, which answer each request on the spot with
 * "not available", and scripted ones, which hold a callback until the test supplies the answer.
 * With the scripted ones the test plays the provider: a request leaves a call pending, and the
 * matching finish or answer call delivers the result and tells whether anything was waiting for
 * it.
 */
#include <gtest/gtest.h>

#include "platform/signin/IPlatformSignIn.h"
#include "platform/signin/ISocialSignIn.h"
#include "platform/signin/ScriptedPlatformSignIn.h"
#include "platform/signin/ScriptedSocialSignIn.h"

namespace quorva::signin {
namespace {

TEST(DesktopSignIn, ReportsNotAvailableAndEndsEverySignInAtOnceWithoutAUser) {
    DesktopSocialSignIn social;
    EXPECT_FALSE(social.available());
    int inits = 0;
    social.initialize([&] { ++inits; }, nullptr);
    // The callback has run by the time initialize returns, so the count can be checked without
    // waiting.
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(social.isInitialized());
    std::vector<SignInResult> results;
    // A sign-in that cannot work still reports back exactly once, so a caller waiting for the
    // result is not left hanging.
    social.logInWithReadPermissions({"public_profile", "email"},
                                    [&](const SignInResult& r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].error, "not available");
    EXPECT_FALSE(social.isLoggedIn());
    EXPECT_EQ(social.accessToken(), "");
    social.logOut();
    // Missing callbacks are no fault.
    social.initialize(nullptr, nullptr);
    social.logInWithReadPermissions({}, nullptr);

    DesktopPlatformSignIn platform;
    EXPECT_FALSE(platform.available());
    std::vector<PlatformSignInResult> signIns;
    platform.signIn([&](const PlatformSignInResult& r) { signIns.push_back(r); });
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].userId, "");
    EXPECT_EQ(signIns[0].error, "not available");
    // Starts empty so that an answer of NotFound can be told from no answer at all.
    std::optional<CredentialState> state;
    platform.credentialState("stored-id", [&](CredentialState s) { state = s; });
    EXPECT_EQ(state, CredentialState::NotFound);
}

TEST(ScriptedSocialSignIn, AnswersOnlyPendingCallsAndTracksTheSignedInUser) {
    ScriptedSocialSignIn sdk;
    // Nothing has been requested yet, so neither call finds a callback and both return false.
    EXPECT_FALSE(sdk.finishInit(true));
    EXPECT_FALSE(sdk.finishLogIn(true, "t"));

    std::vector<bool> shown;
    int inits = 0;
    sdk.initialize([&] { ++inits; }, [&](bool s) { shown.push_back(s); });
    EXPECT_TRUE(sdk.finishInit(true));
    EXPECT_FALSE(sdk.finishInit(true)) << "a callback is answered once";
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(sdk.isInitialized());
    // Unlike the init callback, this one is not used up. Each call passes its argument on to the
    // second function given to initialize.
    EXPECT_TRUE(sdk.hide(false));
    EXPECT_TRUE(sdk.hide(true));
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    std::vector<SignInResult> results;
    sdk.logInWithReadPermissions({"public_profile"}, [&](const SignInResult& r) {
        results.push_back(r);
        // The token and the signed-in state must be set before the callback runs, because callers
        // may read them from inside it.
        EXPECT_TRUE(sdk.isLoggedIn()) << "the SDK reports the user inside the callback";
    });
    EXPECT_TRUE(sdk.finishLogIn(true, "token-1"));
    EXPECT_EQ(sdk.accessToken(), "token-1");
    EXPECT_EQ(sdk.logInCalls, (std::vector<std::vector<std::string>>{{"public_profile"}}));
    sdk.logOut();
    EXPECT_FALSE(sdk.isLoggedIn());
    EXPECT_EQ(sdk.accessToken(), "");

    // The user was logged out just before, so the final check shows that a cancelled log-in signs
    // nobody in.
    sdk.logInWithReadPermissions({}, [&](const SignInResult& r) { results.push_back(r); });
    EXPECT_TRUE(sdk.finishLogIn(false));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1].cancelled);
    EXPECT_FALSE(sdk.isLoggedIn());
}

TEST(ScriptedPlatformSignIn, AnswersOnlyPendingCalls) {
    ScriptedPlatformSignIn sdk;
    // An answer without a request is refused.
    EXPECT_FALSE(sdk.finishSignIn({"id", false, {}}));
    std::string got;
    sdk.signIn([&](const PlatformSignInResult& r) { got = r.userId; });
    EXPECT_TRUE(sdk.finishSignIn({"apple-7", false, {}}));
    EXPECT_EQ(got, "apple-7");
    EXPECT_EQ(sdk.signInCalls, 1);

    std::optional<CredentialState> state;
    sdk.credentialState("apple-7", [&](CredentialState s) { state = s; });
    // The first answer uses up the pending query, so the same answer given again finds nothing to
    // deliver to.
    EXPECT_TRUE(sdk.answerState(CredentialState::Revoked));
    EXPECT_FALSE(sdk.answerState(CredentialState::Revoked));
    EXPECT_EQ(state, CredentialState::Revoked);
    EXPECT_EQ(sdk.stateQueries, (std::vector<std::string>{"apple-7"}));
}

}  // namespace
}  // namespace quorva::signin
