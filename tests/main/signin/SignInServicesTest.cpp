/*
 * Checks how the sign-in services turn a provider's answer into a login request, with a scripted
 * network double and a state machine placed in login_social. InitLogin hands its callbacks to the
 * double, and the test completes them with finishInit and finishLogIn, so each step can be looked
 * at on its own. On success the token and provider land in the shared login object and event 30
 * reaches the dispatcher, where the fixture counts it. When the player cancels, the machine
 * returns to login and nothing is counted. The captured log shows that tokens and user ids stay
 * out of it.
 */
#include <gtest/gtest.h>

#include "main/signin/AppleLoginService.h"
#include "main/signin/JavaScriptService.h"
#include "main/signin/SocialLoginService.h"
#include "main/statemachine/MainStateMachine.h"
#include "platform/engine/ManualClock.h"
#include "platform/log/Log.h"
#include "platform/signin/ScriptedSocialSignIn.h"

namespace quorva::main {
namespace {

using protocol::SocialProviderCode;
using S = common::MainStates;

// The machine waiting in login_social, as the sign-in buttons leave it.
class SignIn : public ::testing::Test {
  protected:
    void SetUp() override {
        log::setSink(
            [this](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
        // The machine sends its actions through this dispatcher, so it has to be the one the
        // counting listener is added to.
        machine->dispatcher = dispatcher;
        // The request is only counted. With no command behind it, no login takes place and the
        // machine stays in login_social for the checks.
        dispatcher->addListener(30, [this] { ++loginRequests; });
        injector->bindValue<common::IMainStateMachine>(machine);
        injector->bindValue(login);
        injector->bindValue<signin::ISocialSignIn>(sdk);
        injector->bindValue<engine::IClock>(clock);
    }
    void TearDown() override {
        // The sink captures the fixture and must be gone before the fixture is.
        log::setSink({});
        log::clearSecrets();
    }

    std::shared_ptr<ioc::Injector> injector = std::make_shared<ioc::Injector>();
    std::shared_ptr<ioc::EventDispatcher> dispatcher = std::make_shared<ioc::EventDispatcher>();
    std::shared_ptr<MainStateMachine> machine = std::make_shared<MainStateMachine>(S::login_social);
    std::shared_ptr<protocol::LoginItem> login = std::make_shared<protocol::LoginItem>();
    std::shared_ptr<signin::ScriptedSocialSignIn> sdk =
        std::make_shared<signin::ScriptedSocialSignIn>();
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    int loginRequests = 0;
    std::string logged;
};

TEST_F(SignIn, ASignedInNetworkUserLogsInAtOnceWithTheCurrentToken) {
    sdk->initialized = true;
    sdk->loggedIn = true;
    sdk->token = "fb-token-ready";
    // The service is a temporary that ends right after the call. That is enough here, because a
    // ready user is handled inside InitLogin without waiting for a callback.
    injector->make<SocialLoginService>()->InitLogin();
    EXPECT_EQ(sdk->initCalls, 0);
    EXPECT_TRUE(sdk->logInCalls.empty()) << "no dialog";
    EXPECT_EQ(login->Provider, SocialProviderCode::Facebook);
    EXPECT_EQ(login->AccessToken, "fb-token-ready");
    EXPECT_EQ(loginRequests, 1);
    EXPECT_TRUE(machine->IsState(S::login_social));
    EXPECT_EQ(logged.find("fb-token-ready"), std::string::npos) << logged;
}

TEST_F(SignIn, TheNetworkIsInitialisedThenAskedForReadPermissions) {
    auto service = injector->make<SocialLoginService>();
    service->InitLogin();
    ASSERT_EQ(sdk->initCalls, 1);
    EXPECT_TRUE(sdk->finishInit(true));
    // The permissions are asked for from within the initialisation callback, so the dialog call is
    // already recorded when finishInit returns.
    ASSERT_EQ(sdk->logInCalls.size(), 1u);
    EXPECT_EQ(sdk->logInCalls[0], (std::vector<std::string>{"public_profile", "email"}));
    // Initialisation alone must not start a login. The request waits for the token.
    EXPECT_EQ(loginRequests, 0);
    EXPECT_TRUE(sdk->finishLogIn(true, "fb-token-new"));
    EXPECT_EQ(login->AccessToken, "fb-token-new");
    EXPECT_EQ(login->Provider, SocialProviderCode::Facebook);
    EXPECT_EQ(loginRequests, 1);
    EXPECT_EQ(logged.find("fb-token-new"), std::string::npos) << logged;
}

TEST_F(SignIn, ACancelledOrFailedSignInEndsWhereThePartSays) {
    struct Row {
        const char* name;
        bool initialises;
        bool signsIn;
        S expected;
    };
    const Row rows[] = {
        {"initialisation fails: logged, nothing fired", false, false, S::login_social},
        {"player cancels: back to the login screen", true, false, S::login},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets its own machine and network double, since the cancelling row leaves the
        // machine in login and the failing row leaves callbacks behind. The dispatcher and the
        // counter are shared, so the count must stay at 0 over both rows.
        machine = std::make_shared<MainStateMachine>(S::login_social);
        machine->dispatcher = dispatcher;
        injector->bindValue<common::IMainStateMachine>(machine);
        sdk = std::make_shared<signin::ScriptedSocialSignIn>();
        injector->bindValue<signin::ISocialSignIn>(sdk);
        login->Provider = SocialProviderCode::Facebook;
        login->AccessToken = std::string();

        auto service = injector->make<SocialLoginService>();
        service->InitLogin();
        sdk->finishInit(row.initialises);
        // In the first row no sign-in is under way, because the initialisation failed, so the
        // result of this call is not checked.
        sdk->finishLogIn(row.signsIn);
        EXPECT_TRUE(machine->IsState(row.expected)) << fsm::describe(machine->States().state());
        EXPECT_EQ(loginRequests, 0);
        EXPECT_EQ(login->AccessToken, "");
    }
}

TEST_F(SignIn, OnTheDesktopTheNetworkSignInReturnsToTheLoginScreen) {
    // The desktop implementation replaces the scripted one. It needs no finish calls from the
    // test: the machine is back in login when InitLogin returns.
    injector->bindValue<signin::ISocialSignIn>(std::make_shared<signin::DesktopSocialSignIn>());
    injector->make<SocialLoginService>()->InitLogin();
    EXPECT_TRUE(machine->IsState(S::login));
    EXPECT_EQ(loginRequests, 0);
}

TEST_F(SignIn, TheNetworksWindowStopsScaledTimeWhileItCoversTheGame) {
    auto service = injector->make<SocialLoginService>();
    service->InitLogin();
    // The argument tells whether the game is visible: false while the window covers it, which sets
    // the time scale to 0, and true once it is gone, which sets it back to 1.
    sdk->hide(false);
    EXPECT_EQ(clock->timeScale(), 0.0f);
    sdk->hide(true);
    EXPECT_EQ(clock->timeScale(), 1.0f);
}

TEST_F(SignIn, CallbacksAfterTheServiceIsGoneAreDropped) {
    auto service = injector->make<SocialLoginService>();
    service->InitLogin();
    EXPECT_TRUE(sdk->finishInit(true));
    // The service ends while the sign-in is still pending. The double still finds a callback to
    // run, hence true below, but the callback must notice that its service is gone and touch
    // neither the login nor the machine.
    service.reset();
    EXPECT_TRUE(sdk->finishLogIn(true, "late"));
    EXPECT_EQ(loginRequests, 0);
    EXPECT_EQ(login->AccessToken, std::nullopt);
}

TEST_F(SignIn, LogoutSignsOutOnlyASignedInUser) {
    auto service = injector->make<SocialLoginService>();
    service->Logout();
    EXPECT_EQ(sdk->logOutCalls, 0);
    sdk->loggedIn = true;
    service->Logout();
    EXPECT_EQ(sdk->logOutCalls, 1);
}

TEST_F(SignIn, ThePlatformUserIdBecomesAnAppleLoginButAnEmptyOneNeverSignsIn) {
    auto service = injector->make<AppleLoginService>();
    // Set to another provider so that a rejected id can be seen to leave the login unchanged.
    login->Provider = SocialProviderCode::Google;
    service->Login("");
    EXPECT_TRUE(machine->IsState(S::login));
    EXPECT_EQ(login->Provider, SocialProviderCode::Google);
    EXPECT_EQ(loginRequests, 0);

    // The rejected id sent the machine back to login, so it is put in login_social again before
    // the second attempt.
    machine->StateFire(common::MainTrigger::state_login_social);
    service->Login("apple-user-001");
    EXPECT_EQ(login->Provider, SocialProviderCode::Apple);
    EXPECT_EQ(login->AccessToken, "apple-user-001");
    EXPECT_EQ(loginRequests, 1);
    EXPECT_EQ(logged.find("apple-user-001"), std::string::npos) << logged;
}

TEST_F(SignIn, TheBrowserBridgeOnlyLogs) {
    auto bridge = injector->make<JavaScriptService>();
    bridge->GetQueryParam();
    bridge->Logout();
    // The address carries a token in its query, so the log may show that a window was asked for
    // but not where it leads.
    bridge->OpenWindow("https://pay.example/approve?token=abc");
    EXPECT_NE(logged.find("JavaScriptService"), std::string::npos);
    EXPECT_NE(logged.find("OpenWindow: 1"), std::string::npos);
    EXPECT_EQ(logged.find("pay.example"), std::string::npos);
    EXPECT_EQ(loginRequests, 0);
}

}  // namespace
}  // namespace quorva::main
