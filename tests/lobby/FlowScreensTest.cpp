/*
 * Drives the terms, disconnected, login-error and connect-fail screens in a Lobby started in a
 * chosen state, then checks the state reached, the text shown and the values stored. Most tests
 * first prepare preferences, login or configuration, then add the controller, fire a trigger and
 * run a frame, so that the screen comes up with its data in place. Screens are found and clicked
 * by their path under MainContext/MainUILayer. Decide and ErrorTextFor, which hold the rules
 * behind two of the screens, are also called directly with tables of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/config/ConfigItems.h"
#include "lobby/flow/DisconnectedStateView.h"
#include "lobby/flow/FlowScreens.h"
#include "lobby/flow/ISystemBrowser.h"
#include "lobby/flow/LoginErrorStateMediator.h"
#include "tests/lobby/LobbyFixture.h"

namespace quorva::lobby::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;

// Records the address before giving its result, so a failed opening still counts as an attempt and
// tests can check it in both cases.
struct FakeBrowser : ISystemBrowser {
    std::vector<std::string> opened;
    bool opens = true;  // false: no desktop opener
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return opens;
    }
};

// The terms screen up, its address served by the configuration, the browser given.
std::shared_ptr<FakeBrowser> showTerms(Lobby& t, bool opens = true) {
    auto browser = std::make_shared<FakeBrowser>();
    browser->opens = opens;
    // The browser and the terms address are both in place before the controller is added and the
    // connect trigger brings the screen up.
    t.main->Context()->injector().bindCrossContextValue<ISystemBrowser>(browser);
    auto server = std::make_shared<common::ServerConfigItem>();
    server->TermUrl = std::string("https://example.test/terms");
    t.main->Context()->injector().get<common::IConfigModel>()->serverConfigItem(server);
    t.addController();
    t.frame();
    t.fire(T::state_connect);
    t.frame();
    // Returned so that the caller can see which addresses the screen tried to open.
    return browser;
}

// The "Term" entry in the store is what decides: while it is absent the connect state shows the
// screen, and once Continue has written "1" the flow goes on to connect_waiting.
TEST(TermsScreen, ContinueStoresTheTermsOnceAndLaterStartsPassAtOnce) {
    Lobby t(S::load_asset_success);
    const auto browser = showTerms(t);

    // Reading the terms is not accepting them: the address opens, but the state stays and nothing
    // is stored.
    ASSERT_TRUE(t.driver.click("MainContext/MainUILayer/ConnectPrefab/TermButton"));
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://example.test/terms"});
    EXPECT_EQ(t.state(), S::connect);
    EXPECT_FALSE(t.store->contains("Term"));

    ASSERT_TRUE(t.driver.click("MainContext/MainUILayer/ConnectPrefab/ConnectButton"));
    EXPECT_EQ(t.store->get("Term"), "1");
    EXPECT_EQ(t.state(), S::connect_waiting);
    t.frame();
    EXPECT_EQ(t.shown("ConnectPrefab"), nullptr);
    EXPECT_NE(t.shown("WaitingPrefab"), nullptr);

    // A later start on this device never shows the screen.
    Lobby again(S::load_asset_success);
    // The entry is written by hand to stand for an earlier acceptance, since this lobby is a
    // separate one.
    again.store->set("Term", "1");
    again.addController();
    again.frame();
    again.fire(T::state_connect);
    again.frame();
    EXPECT_EQ(again.state(), S::connect_waiting);
    // The click returns false because there is no such button to press.
    EXPECT_FALSE(again.driver.click("MainContext/MainUILayer/ConnectPrefab/ConnectButton"));
}

// Terms of use with and without a desktop opener: the screen's note says where they are only
// when nothing opened them, and the screen stays either way.
TEST(TermsScreen, AnOpenerThatFailsLeavesTheAddressOnTheScreen) {
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        Lobby t(S::load_asset_success);
        const auto browser = showTerms(t, opens);
        const std::string note = "MainContext/MainUILayer/ConnectPrefab/Note";
        // Taken before the click, so the last check can tell an untouched note from one that
        // changed.
        const std::string before = t.driver.textOf(note);
        ASSERT_TRUE(t.driver.click("MainContext/MainUILayer/ConnectPrefab/TermButton"));
        EXPECT_EQ(browser->opened.size(), 1u);
        EXPECT_EQ(t.state(), S::connect);
        const std::string after = t.driver.textOf(note);
        // The address must appear exactly when the opener failed: with opens false the search
        // succeeds and !opens is true, with opens true both sides are false.
        EXPECT_EQ(after.find("https://example.test/terms") != std::string::npos, !opens) << after;
        EXPECT_EQ(after == before, opens);
    }
}

// Runs each row twice, first through Decide alone and then through the real screen, so the rule
// and the way the screen applies it are both covered.
TEST(DisconnectedScreen, RestartRuleByRememberedLoginFlagAndTries) {
    using D = DisconnectedStateView::Decision;
    struct Row {
        bool remembered, automatic;
        int tries;
        D decision;
    };
    // A restart needs fewer than two tries and either the automatic flag or no remembered login.
    // Remembered and automatic with 1 try reconnects; with 2 it waits. A wait without a remembered
    // login also hides the logout button, as there is no login to forget.
    const Row rows[] = {
        {true, false, 0, D::Wait},
        {true, true, 0, D::Reconnect},
        {true, true, 1, D::Reconnect},
        {true, true, 2, D::Wait},
        {false, false, 1, D::Reconnect},
        {false, true, 0, D::Reconnect},
        {false, false, 2, D::WaitWithoutLogout},
        {false, true, 5, D::WaitWithoutLogout},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DisconnectedStateView::Decide(row.remembered, row.automatic, row.tries),
                  row.decision)
            << row.remembered << row.automatic << row.tries;

        Lobby t(S::ready);
        t.prefs->remembered = row.remembered;
        t.login->IsAutoReconnect = row.automatic;
        t.login->AutoReconnectTry = row.tries;
        t.login->DebugMessage = std::string("Connection Failed!");
        t.addController();
        t.frame();
        t.fire(T::state_disconnected);
        t.frame();
        // A restart shows as the initialize state within the same frame; otherwise the screen
        // stays open and its text can be read.
        const bool restarted = t.state() == S::initialize;
        EXPECT_EQ(restarted, row.decision == D::Reconnect) << row.tries;
        // Just a restart raises the counter, so a row that starts at 1 and reconnects ends at 2,
        // while a waiting row keeps its number.
        EXPECT_EQ(t.login->AutoReconnectTry, row.tries + (restarted ? 1 : 0));
        if (!restarted) {
            EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/DisconnectedPrefab/MessageText"),
                      "Connection Failed!");
            // The button is switched off, not removed, so find still returns it and activeSelf
            // tells the two kinds of wait apart.
            EXPECT_EQ(t.driver.find("MainContext/MainUILayer/DisconnectedPrefab/LogoutButton")
                          ->activeSelf(),
                      row.decision != D::WaitWithoutLogout);
        }
    }
}

TEST(DisconnectedScreen, WithoutAReasonItSaysTheConnectionWasLost) {
    Lobby t(S::ready);
    // A remembered login with no automatic restart asked for makes the screen wait, which keeps it
    // open long enough to read its message.
    t.prefs->remembered = true;
    t.addController();
    t.frame();
    t.fire(T::state_disconnected);
    t.frame();
    ASSERT_EQ(t.state(), S::disconnected);
    EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/DisconnectedPrefab/MessageText"),
              DisconnectedStateView::kNoReason);
}

TEST(DisconnectedScreen, AtMostTwoAutomaticRestartsInARowThenTheButtons) {
    Lobby t(S::ready);
    t.prefs->remembered = true;
    t.login->IsAutoReconnect = true;
    t.addController();
    t.frame();
    std::vector<S> after;
    // Three drops in a row: the first takes the counter from 0 to 1 and the second from 1 to 2,
    // both restarting; the third finds 2 and stays on the screen.
    for (int drop = 0; drop < 3; ++drop) {
        // Removes the screen of the previous drop, so each round opens a new one and the decision
        // is made again.
        t.main->Dispatcher().dispatch("prefab_remove", std::string("DisconnectedPrefab"));
        t.frame();
        // After a restart the flow is in initialize; moving on to load_config puts it where the
        // next drop can be fired.
        if (t.state() == S::initialize) {
            t.fire(T::state_load_config);
        }
        t.fire(T::state_disconnected);
        t.frame();
        after.push_back(t.state());
    }
    EXPECT_EQ(after, (std::vector<S>{S::initialize, S::initialize, S::disconnected}));
    EXPECT_EQ(t.login->AutoReconnectTry, 2);

    // Reconnect by hand counts too and clears the reason; Log out forgets the login.
    ASSERT_TRUE(t.driver.click("MainContext/MainUILayer/DisconnectedPrefab/ReconnectButton"));
    EXPECT_EQ(t.state(), S::initialize);
    // The limit of two applies to automatic restarts; one by hand goes through at 2 and takes the
    // counter to 3.
    EXPECT_EQ(t.login->AutoReconnectTry, 3);
    EXPECT_EQ(t.login->DebugMessage, std::string());

    // A second lobby, because the first has already left the disconnected screen through its other
    // button.
    Lobby l(S::ready);
    l.prefs->remembered = true;
    l.addController();
    l.frame();
    l.fire(T::state_disconnected);
    l.frame();
    ASSERT_TRUE(l.driver.click("MainContext/MainUILayer/DisconnectedPrefab/LogoutButton"));
    EXPECT_EQ(l.prefs->resets, 1);
    EXPECT_EQ(l.state(), S::initialize);
}

// Code 6 puts the user name in front, giving "bob (Wrong password)", and code 12 shows the message
// as it is. A missing message under 12 gives an empty text, whereas code 3 gives no text at all,
// and the table keeps these two apart.
TEST(LoginErrorScreen, TextByReturnCodeThenStraightBackToLogin) {
    struct Row {
        std::int16_t code;
        const char* debug;
        std::optional<std::string> text;
    };
    const Row rows[] = {
        {6, "Wrong password", "bob (Wrong password)"},
        {12, "Banned", "Banned"},
        {12, nullptr, ""},
        {3, "Other", std::nullopt},
    };
    for (const auto& row : rows) {
        protocol::LoginItem login;
        login.UserName = std::string("bob");
        login.ReturnCode = row.code;
        if (row.debug != nullptr) {
            login.DebugMessage = std::string(row.debug);
        }
        EXPECT_EQ(LoginErrorStateMediator::ErrorTextFor(login), row.text) << row.code;
    }

    Lobby t(S::login_waiting);
    t.login->ReturnCode = 6;
    t.login->UserName = std::string("bob");
    t.login->DebugMessage = std::string("Wrong password");
    t.login->Provider = protocol::SocialProviderCode::Facebook;
    t.addController();
    t.frame();
    t.fire(T::state_login_error);
    // Two frames, because the flow enters the error state and then goes back to login by itself,
    // after which the login form is open again.
    t.frame(2);
    EXPECT_EQ(t.state(), S::login);
    EXPECT_EQ(t.shown("LoginErrorPrefab"), nullptr);
    // The failed provider is not kept: the next attempt from the form starts with the default one.
    EXPECT_EQ(t.login->Provider, protocol::SocialProviderCode::Quorva);
    ASSERT_NE(t.shown("LoginPrefab"), nullptr);
    // The form shows the bare message, without the user name that ErrorTextFor adds for code 6.
    EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/LoginPrefab/Form/ErrorText"),
              "Wrong password");
}

constexpr const char* kUnreachable =
    "The game server can't be reached. Check your connection and try again.";

// The main sentence is the same whatever the state. A refusal goes to its own line, which stays
// empty when there is none.
TEST(ConnectFailScreen, OnePlainSentenceInEveryStateAndContinueRestarts) {
    struct Row {
        S state;
        const char* text;
        const char* refusal = "";  // why the connect was refused, if it was
    };
    const Row rows[] = {{S::connect_fail, kUnreachable},
                        {S::load_config_fail, kUnreachable},
                        {S::disconnected, kUnreachable},
                        {S::connect_fail, kUnreachable, "no server key is pinned"}};
    for (const auto& row : rows) {
        Lobby t(row.state);
        t.server->refusal = row.refusal;
        // Adds the built-in screen directly, without a controller, so the state is exactly the one
        // the lobby was started in.
        t.main->Dispatcher().dispatch("prefab_add", FlowScreens::BuiltInConnectFail());
        t.frame();
        EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/ConnectFailPrefab/Panel/ErrorText"),
                  row.text);
        EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/ConnectFailPrefab/Panel/ReasonText"),
                  row.refusal)
            << "the refused pin's reason on the reason line";
        ASSERT_TRUE(
            t.driver.click("MainContext/MainUILayer/ConnectFailPrefab/Panel/ContinueButton"));
        EXPECT_EQ(t.state(), S::initialize);
    }
}

// Covers two points at which a screen can fail, with no view description loaded or with its
// template missing from the pack. Each gives its own reason, and the connect-fail screen takes the
// place of the one that was wanted.
TEST(ConnectFailScreen, AStatesScreenThatCannotBeMadeShowsWhyAndContinueRestarts) {
    struct Row {
        const char* name;
        std::function<void(Lobby&)> breakIt;
        const char* reason;
    };
    const Row rows[] = {
        {"the template is not in the pack",
         [](Lobby& t) { t.packs->texts.erase("MobileView/Prefabs/ConnectPrefab.prefab"); },
         "The screen ConnectPrefab cannot be made: template ConnectPrefab is missing from pack "
         "MobileView/Prefabs."},
        {"no view description",
         [](Lobby& t) { t.main->Context()->injector().get<common::IViewModel>()->CLEAR(); },
         "The screen ConnectPrefab cannot be made: no view description is loaded."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Lobby t(S::load_asset_success);
        // Has to happen before the trigger, or the connect screen would already have been made
        // from intact data.
        row.breakIt(t);
        t.addController();
        t.frame();
        t.fire(T::state_connect);
        t.frame(2);
        EXPECT_EQ(t.shown("ConnectPrefab"), nullptr);
        ASSERT_NE(t.shown("ConnectFailPrefab"), nullptr);
        EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/ConnectFailPrefab/Panel/ErrorText"),
                  row.reason);
        ASSERT_TRUE(
            t.driver.click("MainContext/MainUILayer/ConnectFailPrefab/Panel/ContinueButton"));
        EXPECT_EQ(t.state(), S::initialize);
    }
}

// The first failure explains the later ones, so its text must stay. With the view descriptions
// cleared, the disconnected screen fails as well, and its reason must not replace the
// configuration message.
TEST(ConnectFailScreen, AConfigurationFailureSaysSoThoughLaterScreensFailToo) {
    Lobby t(S::load_config);
    t.main->Context()->injector().get<common::IViewModel>()->CLEAR();
    t.addController();
    t.frame();
    t.main->Dispatcher().dispatch("failure_show",
                                  std::string("Could not load the configuration: refused"));
    t.fire(T::state_disconnected);  // its own screen cannot be made either
    t.frame(2);
    EXPECT_EQ(t.driver.textOf("MainContext/MainUILayer/ConnectFailPrefab/Panel/ErrorText"),
              "Could not load the configuration: refused");
}

}  // namespace
}  // namespace quorva::lobby::testing
