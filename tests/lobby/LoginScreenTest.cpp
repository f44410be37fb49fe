/*
 * Drives the login screen as a user would, through clicks, typing and the Return key, and checks
 * the outcome in the shared login item, the count of login requests, the machine's state and the
 * stores. A test can pass a callback that changes the login item or the bindings. It runs after
 * the controller is up but before the login state is entered, so the screen opens with those
 * changes in place. Sign-ins with the platform are scripted: they wait until the test supplies an
 * answer.
 */
#include <gtest/gtest.h>

#include "platform/settings/ProtectedSettings.h"
#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;
using P = protocol::SocialProviderCode;

// Control names are appended to this path: "Username" becomes
// "MainContext/MainUILayer/LoginPrefab/Form/Username".
constexpr const char* kForm = "MainContext/MainUILayer/LoginPrefab/Form/";

std::string at(const char* control) {
    return std::string(kForm) + control;
}

// A lobby in the login state with its screen open; counts the login requests (operation 30).
struct LoginLobby : Lobby {
    int loginRequests = 0;
    // The request listener is added before the login state is entered, because an automatic login
    // sends its request while the screen opens, and that one has to be counted too.
    explicit LoginLobby(const std::function<void(LoginLobby&)>& before = {})
        : Lobby(S::load_module_list) {
        main->Dispatcher().addListener(30, [this] { ++loginRequests; });
        addController();
        // The controller gets a frame to start before the callback and the trigger.
        frame();
        if (before) {
            before(*this);
        }
        fire(T::state_login);
        // Lets the new screen run once before the test touches its controls.
        frame();
    }
    std::string errorText() { return driver.textOf(at("ErrorText")); }
};

// Each row uses one way to log in and lists the login item, request count and state it should
// leave behind.
TEST(LoginScreen, EachKindFillsTheSharedLoginAndFiresItsTrigger) {
    struct Row {
        const char* name;
        std::function<void(LoginLobby&)> act;
        P provider;
        std::optional<std::string> user, password, token;
        int requests;
        S state;
    };
    // The token starts as "old", which separates three outcomes: the own account clears it, a
    // guest replaces it with "device-1", and the two outside sign-ins leave it alone. A guest
    // writes empty strings for name and password, while the outside sign-ins leave both without a
    // value. Those two also send no request of their own; they move the machine to login_social.
    const Row rows[] = {
        {"own account",
         [](LoginLobby& t) {
             t.driver.type(at("Username"), "alice");
             t.driver.type(at("Password"), "pw1");
             t.driver.click(at("LoginButton"));
         },
         P::Quorva, "alice", "pw1", std::nullopt, 1, S::login},
        {"guest", [](LoginLobby& t) { t.driver.click(at("GuestLoginButton")); }, P::QuorvaGuest, "",
         "", "device-1", 1, S::login},
        {"social network", [](LoginLobby& t) { t.driver.click(at("FaceBook")); }, P::Facebook,
         std::nullopt, std::nullopt, "old", 0, S::login_social},
        {"platform sign-in",
         [](LoginLobby& t) {
             t.driver.click(at("AppleLogin"));
             // The click alone leaves the sign-in pending; this answer completes it with the user
             // id.
             t.platform->finishSignIn({"apple-7", false, ""});
         },
         P::Apple, std::nullopt, std::nullopt, "old", 0, S::login_social},
    };
    for (const auto& row : rows) {
        // A new lobby for each row keeps one login from influencing the next.
        LoginLobby t([](LoginLobby& l) { l.login->AccessToken = std::string("old"); });
        row.act(t);
        EXPECT_EQ(t.login->Provider, row.provider) << row.name;
        EXPECT_EQ(t.login->UserName, row.user) << row.name;
        EXPECT_EQ(t.login->Password, row.password) << row.name;
        EXPECT_EQ(t.login->AccessToken, row.token) << row.name;  // own account clears it
        EXPECT_EQ(t.loginRequests, row.requests) << row.name;
        EXPECT_EQ(t.state(), row.state) << row.name;
    }
}

// After a completed sign-in the user id must be readable through ProtectedSettings; a cancelled
// one must leave the user on the login state.
TEST(LoginScreen, PlatformSignInKeepsItsUserIdProtected) {
    LoginLobby t;
    t.driver.click(at("AppleLogin"));
    t.platform->finishSignIn({"apple-7", false, ""});
    // This reader is built fresh over the two stores, so the id has to have been written to them
    // and not just kept by the screen.
    EXPECT_EQ(settings::ProtectedSettings(*t.secrets, *t.store).read("AppleUserId"), "apple-7");
    EXPECT_FALSE(t.store->contains("AppleUserId"));  // never in the plain store

    // A second lobby is needed, since the first has already left the login state.
    LoginLobby cancelled;
    cancelled.driver.click(at("AppleLogin"));
    cancelled.platform->finishSignIn({"", true, ""});
    EXPECT_EQ(cancelled.state(), S::login);
}

TEST(LoginScreen, UnavailableSignInsAreHiddenAndTheOtherWaysWork) {
    for (const char* button : {"FaceBook", "GoogleLogin"}) {
        // Replaces the scripted service with the desktop one before the screen opens, so the
        // screen decides on its buttons with the desktop one bound.
        LoginLobby t([](LoginLobby& l) {
            l.main->Context()->injector().bindCrossContextValue<signin::ISocialSignIn>(
                std::make_shared<signin::DesktopSocialSignIn>());
        });
        EXPECT_FALSE(t.driver.find(at(button))->activeSelf()) << button;
        // A click on a hidden button reports false and must not change the state.
        EXPECT_FALSE(t.driver.click(at(button))) << button;
        EXPECT_EQ(t.state(), S::login) << button;
        // The guest login shows that the rest of the form still works.
        t.driver.click(at("GuestLoginButton"));
        EXPECT_EQ(t.loginRequests, 1) << button;
    }

    // The Apple button depends on IPlatformSignIn and not on ISocialSignIn, so it needs a case of
    // its own.
    LoginLobby desktop([](LoginLobby& l) {
        l.main->Context()->injector().bindCrossContextValue<signin::IPlatformSignIn>(
            std::make_shared<signin::DesktopPlatformSignIn>());
    });
    EXPECT_FALSE(desktop.driver.find(at("AppleLogin"))->activeSelf());
}

TEST(LoginScreen, RequiredFieldsAndReturnKey) {
    LoginLobby t;
    ASSERT_TRUE(t.driver.click(at("LoginButton")));
    EXPECT_EQ(t.errorText(), "Username and Password are required!");
    EXPECT_EQ(t.loginRequests, 0);
    // Nothing was sent, so the Cover must not be showing.
    EXPECT_FALSE(t.driver.find("MainContext/MainUILayer/LoginPrefab/Cover")->activeSelf());

    t.driver.type(at("Username"), "bob");
    t.driver.type(at("Password"), "secret1");
    // Another button is selected on purpose: Return must still submit the own account, which the
    // provider below confirms.
    t.events.setSelected(t.driver.find(at("GuestLoginButton")));
    t.driver.pressKey(ui::Key::Return);
    t.frame();
    EXPECT_EQ(t.loginRequests, 1);
    EXPECT_EQ(t.login->Provider, P::Quorva);
    EXPECT_EQ(t.login->UserName, "bob");
}

TEST(LoginScreen, AutomaticLoginFromTheRememberedLogin) {
    struct Row {
        const char* name;
        P provider;
        std::string user, password;
        std::int16_t returnCode;
        bool automatic;
        int requests;
        S state;
    };
    // With the automatic flag set, an own account needs both name and password, and return code 10
    // holds the request back even then. A guest needs neither field. Google stays on the login
    // state without a request, while Facebook goes straight to login_social.
    const Row rows[] = {
        {"first start", P::Quorva, "", "", 0, false, 0, S::login},
        {"own account", P::Quorva, "ann", "pw", 0, true, 1, S::login},
        {"own account, no password", P::Quorva, "ann", "", 0, true, 0, S::login},
        {"own account after a refusal", P::Quorva, "ann", "pw", 6, false, 0, S::login},
        {"own account after a name change", P::Quorva, "ann", "pw", 10, true, 0, S::login},
        {"guest", P::QuorvaGuest, "", "", 0, true, 1, S::login},
        {"guest after a refusal", P::QuorvaGuest, "", "", 6, false, 0, S::login},
        {"google", P::Google, "", "", 0, true, 0, S::login},
        {"social network", P::Facebook, "", "", 0, true, 0, S::login_social},
    };
    for (const auto& row : rows) {
        // Capturing the row by reference is fine because the callback runs inside the constructor.
        LoginLobby t([&row](LoginLobby& l) {
            l.login->Provider = row.provider;
            l.login->UserName = row.user;
            l.login->Password = row.password;
            l.login->ReturnCode = row.returnCode;
            l.login->IsAutoReconnect = row.automatic;
        });
        EXPECT_EQ(t.loginRequests, row.requests) << row.name;
        EXPECT_EQ(t.state(), row.state) << row.name;
        // The name of an own account is filled in even when no automatic login follows; for the
        // other providers the field stays blank.
        EXPECT_EQ(t.driver.find(at("Username"))->getComponent<ui::InputField>()->text(),
                  row.provider == P::Quorva ? row.user : "")
            << row.name;
    }
}

TEST(LoginScreen, AutomaticPlatformSignInChecksTheStoredId) {
    struct Row {
        signin::CredentialState answer;
        S state;
        bool kept;
    };
    // Only an authorized id lets the sign-in go on. A revoked or unknown one is deleted from the
    // protected settings and the user stays on the login state.
    const Row rows[] = {{signin::CredentialState::Authorized, S::login_social, true},
                        {signin::CredentialState::Revoked, S::login, false},
                        {signin::CredentialState::NotFound, S::login, false}};
    for (const auto& row : rows) {
        LoginLobby t([](LoginLobby& l) {
            settings::ProtectedSettings(*l.secrets, *l.store).write("AppleUserId", "apple-7");
            l.login->Provider = P::Apple;
            l.login->IsAutoReconnect = true;
        });
        // The screen must have asked about the stored id by now, exactly once; without that
        // question there is nothing to answer below.
        ASSERT_EQ(t.platform->stateQueries, std::vector<std::string>{"apple-7"});
        t.platform->answerState(row.answer);
        EXPECT_EQ(t.state(), row.state);
        EXPECT_EQ(settings::ProtectedSettings(*t.secrets, *t.store).contains("AppleUserId"),
                  row.kept);
    }
}

// The three links share one target state, and the login screen is gone as soon as the click
// returns, without a further frame.
TEST(LoginScreen, RegistrationLinksCloseTheScreenAndAskForTheModule) {
    for (const char* button : {"RegisterButton", "ForgetPasswordButton", "ActivationCodeButton"}) {
        LoginLobby t;
        ASSERT_TRUE(t.driver.click(at(button))) << button;
        EXPECT_EQ(t.state(), S::register_) << button;
        EXPECT_EQ(t.shown("LoginPrefab"), nullptr) << button;
    }
}

}  // namespace
}  // namespace quorva::lobby::testing
