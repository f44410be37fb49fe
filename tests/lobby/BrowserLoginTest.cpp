// The browser build's main view table and its login screen, with the hosting page scripted.
#include <gtest/gtest.h>

#include "common/config/RuntimePlatform.h"
#include "lobby/flow/web/LoginStateMediator.h"
#include "lobby/flow/web/MainMediator.h"
#include "lobby/flow/web/WebFlowBindings.h"
#include "platform/log/Log.h"
#include "platform/signin/ScriptedPageBridge.h"
#include "platform/ui/RichText.h"
#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;
using P = protocol::SocialProviderCode;

// Scene path of the login form, ending in a slash so that at() can append a control's name:
// at("Username") gives "MainContext/MainUILayer/LoginPrefab/Form/Username".
constexpr const char* kForm = "MainContext/MainUILayer/LoginPrefab/Form/";
std::string at(const char* control) {
    return std::string(kForm) + control;
}

// A browser lobby in the login state: the browser view description and screens, the page
// answering "LoginByToken" with `answer` (none: the page never answers).
struct BrowserLobby : Lobby {
    // Shared with the injector and kept here too, so a test can read the recorded calls after the
    // screen has used the bridge.
    std::shared_ptr<signin::ScriptedPageBridge> page =
        std::make_shared<signin::ScriptedPageBridge>();
    int loginRequests = 0;

    // The whole login start runs inside the constructor, so a test that needs other conditions
    // passes them in before. That hook runs once the main view has had its first frame but ahead
    // of the login trigger, early enough to change the platform, the shared login or the stored
    // settings that the screen looks at when it opens.
    explicit BrowserLobby(std::optional<std::string> answer = std::nullopt,
                          const std::function<void(BrowserLobby&)>& before = {})
        : Lobby(S::load_module_list) {
        // The platform is a process-wide setting, not part of this lobby; the destructor puts the
        // build's own value back so that later tests do not run as a browser.
        common::setCurrentPlatform(common::RuntimePlatform::WebGLPlayer);
        web::RegisterWebFlowClasses(setup->classes());
        auto& context = *main->Context();
        web::BindWebFlowMediators(context.mediationBinder());
        context.injector().bindCrossContextValue<signin::IPageBridge>(page);
        auto& views = *context.injector().get<common::IViewModel>();
        // Emptied first, so the browser description is the one entry left and the one made active.
        views.CLEAR();
        auto web = json::decode<protocol::ViewItem>(
            readFile(contentDir() / "configs/Modules/MainWeb.json"));
        views.ADD(std::make_shared<protocol::ViewItem>(*web));
        views.SetActiveViewItem(web->Id.value_or(""));
        // With no entry in answers the call is still recorded in page->calls, but deliver has
        // nothing to hand back for it.
        if (answer) {
            page->answers["LoginByToken"] = {"ReceiveToken", *answer};
        }
        // Counts dispatches of 30, the login request. The listener is in place before the login
        // state is entered, so a login sent while the screen opens is counted as well.
        main->Dispatcher().addListener(30, [this] { ++loginRequests; });
        root->createChild("MainView").addComponent<web::MainView>();
        frame();
        if (before) {
            before(*this);
        }
        // The order matters: the first frame brings the login screen up and lets it ask the page,
        // deliver hands over the scripted answer, and the last frame lets the screen finish with
        // it. Delivering before that first frame would find no question to answer.
        fire(T::state_login);
        frame();
        page->deliver();
        frame();
    }
    ~BrowserLobby() { common::setCurrentPlatform(common::buildPlatform()); }
    std::string field(const char* name) { return driver.textOf(at(name) + std::string("/Text")); }
};

// Asks the static step table directly, without a lobby, so a wrong row shows up by state name and
// not as a missing screen. An empty row means that entering the state leaves the open screens as
// they are.
TEST(BrowserMainView, EachStateChangesOnlyTheScreensOfItsRow) {
    using Op = ScreenStep::Op;
    struct Row {
        S state;
        std::vector<std::pair<Op, std::string_view>> steps;
    };
    const Row rows[] = {
        {S::load_asset, {{Op::Add, "LoadingPrefab"}}},
        {S::load_asset_success, {{Op::Remove, "LoadingPrefab"}}},
        {S::connect, {{Op::Add, "ConnectPrefab"}}},
        {S::connect_waiting, {{Op::Remove, "ConnectPrefab"}}},
        {S::login, {{Op::Add, "LoginPrefab"}}},
        {S::login_success, {{Op::Remove, "LoginPrefab"}}},
        {S::ready,
         {{Op::Add, "TopBarPrefab"}, {Op::Add, "TaskBarPrefab"}, {Op::Add, "BottomBarPrefab"}}},
        // The phone's waiting, failure and login-error screens have no browser rows.
        {S::login_waiting, {}},
        {S::login_error, {}},
        {S::connect_fail, {}},
        {S::disconnected, {}},
        {S::update_username, {}},
    };
    for (const auto& row : rows) {
        const auto steps = web::MainMediator::StepsOf(row.state);
        // Stops the test on a length mismatch, because the loop below indexes row.steps by the
        // length of steps.
        ASSERT_EQ(steps.size(), row.steps.size()) << fsm::enumName(row.state);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].op, row.steps[i].first) << fsm::enumName(row.state);
            EXPECT_EQ(steps[i].name, row.steps[i].second) << fsm::enumName(row.state);
        }
    }
}

// A usable answer must be an object whose AccessToken is a non-empty text. The other answers send
// no request and leave the three login fields unset. An accepted token without a room sets
// DefaultRoom and GameType to empty strings, which the table keeps apart from unset.
TEST(BrowserLogin, ThePageTokenLogsInWithItsRoomAndIsNeverLogged) {
    struct Row {
        const char* name;
        const char* answer;
        int requests;
        std::optional<std::string> token, room, type;
    };
    const Row rows[] = {
        {"not an object", "[\"AccessToken\", \"tok-1\"]", 0, std::nullopt, std::nullopt,
         std::nullopt},
        {"broken text", "{\"AccessToken\":", 0, std::nullopt, std::nullopt, std::nullopt},
        {"empty token", R"({"AccessToken":"","DefaultRoom":"tl-201"})", 0, std::nullopt,
         std::nullopt, std::nullopt},
        {"token not a text", R"({"AccessToken":7})", 0, std::nullopt, std::nullopt, std::nullopt},
        {"token without room", R"({"AccessToken":"tok-secret-2"})", 1, "tok-secret-2", "", ""},
        {"token with room and game", R"({"AccessToken":"tok-secret-3","DefaultRoom":"tl-201",
           "GameType":"5"})",
         1, "tok-secret-3", "tl-201", "5"},
    };
    for (const auto& row : rows) {
        std::vector<std::string> lines;
        // Captures the log just while the lobby is built, which is when the token is received and
        // used. The sink holds a reference to lines, so it has to be cleared before lines goes out
        // of scope.
        log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
        BrowserLobby t(row.answer);
        log::setSink({});
        ASSERT_EQ(t.page->calls.size(), 1u) << row.name;
        EXPECT_EQ(t.page->calls[0].function, "LoginByToken") << row.name;
        EXPECT_EQ(t.page->calls[0].args, std::vector<std::string>{"LoginPrefab"}) << row.name;
        EXPECT_EQ(t.loginRequests, row.requests) << row.name;
        EXPECT_EQ(t.login->AccessToken, row.token) << row.name;
        EXPECT_EQ(t.login->DefaultRoom, row.room) << row.name;
        EXPECT_EQ(t.login->GameType, row.type) << row.name;
        // Sending the request does not itself leave the login state, so this holds for accepted
        // and refused answers alike.
        EXPECT_EQ(t.state(), S::login) << row.name;
        // The non-empty tokens in the table share the prefix "tok-", the one in the malformed
        // array included, so a single search covers them.
        for (const auto& line : lines) {
            EXPECT_EQ(line.find("tok-"), std::string::npos) << row.name << ": " << line;
        }
    }
}

// The hook replaces the WebGL value after the browser classes and mediators are bound, so the
// platform is the one thing that differs from the other tests here.
TEST(BrowserLogin, OnlyTheBrowserPlatformAsksThePage) {
    BrowserLobby t(std::nullopt, [](BrowserLobby&) {
        common::setCurrentPlatform(common::RuntimePlatform::LinuxPlayer);
    });
    EXPECT_TRUE(t.page->calls.empty());
    EXPECT_EQ(t.state(), S::login);
}

// A shared value wins over the local setting as soon as it is set, even when it is empty: "" with
// "dev01" shows "", while an unset one falls through to "dev01".
TEST(BrowserLogin, TheFormIsPreFilledFromTheSharedLoginOrTheLocalDebugSetting) {
    struct Row {
        const char* name;
        std::optional<std::string> shared;
        std::optional<std::string> setting;
        const char* shown;
    };
    const Row rows[] = {
        {"shared credentials", "alice", "dev01", "alice"},
        {"none shared: the local setting", std::nullopt, "dev01", "dev01"},
        {"empty shared stays empty", "", "dev01", ""},
        {"no setting by default", std::nullopt, std::nullopt, ""},
    };
    for (const auto& row : rows) {
        BrowserLobby t(std::nullopt, [&](BrowserLobby& l) {
            // One value goes into both user name and password, which is why both fields are
            // compared with the same row.shown.
            l.login->UserName = row.shared;
            l.login->Password = row.shared;
            if (row.setting) {
                l.store->set(web::LoginStateMediator::DEFAULT_USER_KEY, *row.setting);
                l.store->set(web::LoginStateMediator::DEFAULT_PASSWORD_KEY, *row.setting);
            }
        });
        EXPECT_EQ(t.driver.find(at("Username"))->getComponent<ui::InputField>()->text(), row.shown)
            << row.name;
        EXPECT_EQ(t.driver.find(at("Password"))->getComponent<ui::InputField>()->text(), row.shown)
            << row.name;
    }
}

// Each way of logging in gets its own lobby, so the request counts and credentials start afresh.
TEST(BrowserLogin, GuestAndUserNameLoginsAndTheReturnKey) {
    BrowserLobby guest;
    ASSERT_TRUE(guest.driver.click(at("GuestLoginButton")));
    EXPECT_EQ(guest.login->Provider, P::QuorvaGuest);
    // The service's identifier, with its stored fallback, not the engine's raw value.
    EXPECT_EQ(guest.login->AccessToken, guest.prefs->DeviceUniqueIdentifier());
    EXPECT_EQ(guest.loginRequests, 1);

    BrowserLobby empty;
    ASSERT_TRUE(empty.driver.click(at("LoginButton")));  // the button does not check the fields
    EXPECT_EQ(empty.loginRequests, 1);
    EXPECT_EQ(empty.login->UserName, "");

    BrowserLobby typed;
    typed.driver.type(at("Username"), "bob");
    // A key press needs a frame before its effect can be checked; the clicks above are checked at
    // once.
    typed.driver.pressKey(ui::Key::Return);
    typed.frame();
    EXPECT_EQ(typed.loginRequests, 0);  // Return needs both fields
    typed.driver.type(at("Password"), "pw2");
    typed.driver.pressKey(ui::Key::Return);
    typed.frame();
    EXPECT_EQ(typed.loginRequests, 1);
    EXPECT_EQ(typed.login->UserName, "bob");
    EXPECT_EQ(typed.login->Password, "pw2");
}

// Follows a login from refusal to second attempt: the guest click makes request 1, the triggers
// stand in for the server's refusal, and the user name login from the same form makes request 2.
TEST(BrowserLogin, ARefusalShowsOnTheOpenFormAndALoginFromItTriesAgain) {
    BrowserLobby t;
    ASSERT_TRUE(t.driver.click(at("GuestLoginButton")));
    ASSERT_EQ(t.loginRequests, 1);
    t.fire(T::state_login_waiting);
    // Set before the error trigger, so the message is there when the form shows the refusal.
    t.login->DebugMessage = std::string("Refused <b>now</b>");
    t.fire(T::state_login_error);
    t.frame();
    ASSERT_EQ(t.state(), S::login_error);
    ASSERT_NE(t.shown("LoginPrefab"), nullptr);  // the browser table keeps it open
    // Escaped: the page's mark-up shows as written.
    EXPECT_EQ(t.driver.find(at("ErrorText"))->getComponent<ui::Text>()->text(),
              ui::escapeRichText("Refused <b>now</b>"));

    t.driver.type(at("Username"), "carol");
    t.driver.type(at("Password"), "pw3");
    ASSERT_TRUE(t.driver.click(at("LoginButton")));
    // Back on the login road first, so the login is permitted and sent again.
    EXPECT_EQ(t.state(), S::login);
    EXPECT_EQ(t.loginRequests, 2);
    EXPECT_EQ(t.login->UserName, "carol");
}

}  // namespace
}  // namespace quorva::lobby::testing
