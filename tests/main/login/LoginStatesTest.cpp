/*
 * Moves the main state machine through connecting, login, choosing a user name, registration,
 * log-out and restart, and checks what each step leaves behind. A test starts a MainFlow in the
 * state it needs, fires a trigger or dispatches an event, and then looks at the new state, the
 * notes in heard, the requests in server->sent or the login kept in secrets. Notes pile up within
 * one flow, so later checks list the earlier ones too. Tables build a new flow for each row,
 * except the restart counter, whose rows share one and depend on their order.
 */
#include <gtest/gtest.h>

#include "main/modules/ModuleComponentTable.h"
#include "platform/json/Json.h"
#include "tests/main/login/MainFlowFixture.h"

namespace quorva::main::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;
using protocol::SocialProviderCode;
using Strings = std::vector<std::string>;

TEST(ConnectStates, ContinueStartsOneConnectionAndItsOutcomeMovesOn) {
    MainFlow flow(S::connect);
    flow.fire(T::state_connect_waiting);
    flow.fire(T::state_connect_waiting);
    // Operation 33 is noted once: the first trigger already left connect, so the second finds no
    // move to make.
    EXPECT_EQ(flow.heard, Strings{"33"}) << "the second continue is not accepted";

    flow.fire(T::state_connect_fail);
    EXPECT_EQ(flow.state(), S::connect_fail);
    EXPECT_EQ(flow.login->DebugMessage, "Connection Failed!");

    // The success arrives while the machine is in connect_fail, so a failed attempt does not bar a
    // later connection. It adds the note 43 to the 33 from above; the failure added none.
    flow.fire(T::state_connect_success);
    EXPECT_EQ(flow.state(), S::load_module_list);
    EXPECT_EQ(flow.heard, (Strings{"33", "43"}));
}

TEST(ConnectStates, ARefusedConnectPutsItsReasonInTheLoginsText) {
    MainFlow flow(S::connect);
    // The reason is put after the fixed text and one space; without it, as in the test above, the
    // text ends at the exclamation mark.
    flow.server->refusal = "connect: no server key is pinned for example.org";
    flow.fire(T::state_connect_waiting);
    flow.fire(T::state_connect_fail);
    EXPECT_EQ(flow.login->DebugMessage,
              "Connection Failed! connect: no server key is pinned for example.org");
}

TEST(ConnectStates, TheConnectScreensTemplateIsLogged) {
    MainFlow flow(S::load_asset_success);
    auto view = std::make_shared<protocol::ViewItem>();
    view->Id = "mobile";
    view->IsActive = true;
    view->Prefabs = std::vector<protocol::PrefabItem>{
        {"ConnectPrefab", "prefabs/connect", "base", "res", "", true, {}}};
    flow.views->ADD(view);
    flow.views->SetActiveViewItem("mobile");
    flow.fire(T::state_connect);
    EXPECT_NE(flow.logged.find("ConnectStateCommand:: ConnectPrefab prefabs/connect base True res"),
              std::string::npos)
        << flow.logged;
}

TEST(LoginStates, EnteringLoginRestoresTheRememberedLogin) {
    MainFlow flow(S::load_module_list);
    protocol::LoginItem stored;
    stored.UserName = "lan";
    stored.Password = "pw";
    stored.IsAutoReconnect = true;
    flow.secrets->write(PlayerPrefsService::LOGIN_ITEM_KEY, json::write(stored));
    flow.fire(T::state_login);
    EXPECT_EQ(flow.state(), S::login);
    EXPECT_EQ(flow.login->UserName, "lan");
    EXPECT_TRUE(flow.login->IsAutoReconnect);
    // The stored item asks for automatic login, yet entering the state only fills the model.
    EXPECT_TRUE(flow.heard.empty()) << "no login request before the screen asks";
}

TEST(LoginStates, SocialStartPerProvider) {
    struct Row {
        const char* name;
        SocialProviderCode provider;
        // The id in the credential store and the one in the plain store; nullopt means no entry,
        // which is a different case from an entry with an empty text.
        std::optional<std::string> protectedId;
        std::optional<std::string> plainId;
        Strings heard;
        std::string token;
        int sdkInits;
    };
    // Only the Apple rows with a non-empty id send operation 30, with the id as access token. The
    // Google row has an id stored too, to show that it is not used for that provider.
    const Row rows[] = {
        {"network sign-in starts", SocialProviderCode::Facebook, {}, {}, {}, "", 1},
        {"platform id stored", SocialProviderCode::Apple, "apple-1", {}, {"30"}, "apple-1", 0},
        {"platform id of an earlier installation",
         SocialProviderCode::Apple,
         {},
         "apple-2",
         {"30"},
         "apple-2",
         0},
        {"platform without a stored id", SocialProviderCode::Apple, {}, {}, {}, "", 0},
        {"platform with an empty id", SocialProviderCode::Apple, "", {}, {}, "", 0},
        {"Google starts nothing", SocialProviderCode::Google, "apple-3", {}, {}, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainFlow flow(S::login);
        if (row.protectedId) {
            flow.secrets->write(PlayerPrefsService::AppleUserId, *row.protectedId);
        }
        if (row.plainId) {
            flow.plain->set(PlayerPrefsService::AppleUserId, *row.plainId);
        }
        flow.login->Provider = row.provider;
        flow.login->AccessToken = std::string();
        flow.fire(T::state_login_social);
        // A started platform login is sent at once and waits for its reply.
        EXPECT_EQ(flow.state(), row.heard.empty() ? S::login_social : S::login_waiting);
        EXPECT_EQ(flow.sentCodes().size(), row.heard.size());
        EXPECT_EQ(flow.heard, row.heard);
        EXPECT_EQ(flow.login->AccessToken, row.token);
        EXPECT_EQ(flow.sdk->initCalls, row.sdkInits);
        // This can fail only in the row that starts with a plain id: there apple-2 must be gone
        // from the plain store after the start.
        EXPECT_FALSE(flow.plain->contains(PlayerPrefsService::AppleUserId) && row.plainId &&
                     row.provider == SocialProviderCode::Apple)
            << "a plain id is moved into protected storage";
    }
}

TEST(LoginStates, LoginEventTakesTheCredentialsOfALoginItemOnly) {
    MainFlow flow(S::login);
    // The data is a plain string and not a LoginItem, so the event is dropped and the machine
    // stays where it was.
    flow.context->dispatcher().dispatch("login", std::string("not an item"));
    EXPECT_EQ(flow.state(), S::login);

    protocol::LoginItem typed;
    typed.UserName = "minh";
    typed.Password = "secret";
    typed.AccessToken = "tok";
    typed.Provider = SocialProviderCode::QuorvaGuest;
    // Filled to show that the item is not taken over whole: DefaultRoom in the model stays unset.
    typed.DefaultRoom = "ignored";
    flow.context->dispatcher().dispatch("login", typed);
    EXPECT_EQ(flow.state(), S::login_waiting);
    ASSERT_EQ(flow.sentCodes(), std::vector<std::uint8_t>{30}) << "the request goes out";
    EXPECT_EQ(flow.login->UserName, "minh");
    EXPECT_EQ(flow.login->Password, "secret");
    EXPECT_EQ(flow.login->AccessToken, "tok");
    EXPECT_EQ(flow.login->Provider, SocialProviderCode::QuorvaGuest);
    EXPECT_EQ(flow.login->DefaultRoom, std::nullopt);
}

TEST(LoginStates, SuccessSavesWithTheRestartCountResetAndLoadsTheStartModules) {
    MainFlow flow(S::login_waiting);
    // A count other than 0 makes the reset visible in the saved copy.
    flow.login->AutoReconnectTry = 2;
    flow.login->IsAutoReconnect = true;
    flow.login->UserName = "lan";
    flow.fire(T::state_login_success);
    EXPECT_EQ(flow.state(), S::login_success);
    EXPECT_EQ(flow.heard, Strings{"context_load_default"});
    // Reading the store and not the model shows the order: the count has to be reset before the
    // login is saved.
    const auto saved =
        json::decode<protocol::LoginItem>(*flow.secrets->read(PlayerPrefsService::LOGIN_ITEM_KEY));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->AutoReconnectTry, 0);
    EXPECT_TRUE(saved->IsAutoReconnect);
}

TEST(LoginStates, ARefusedLoginIsStoredWithoutAutomaticLogin) {
    MainFlow flow(S::login_waiting);
    flow.login->IsAutoReconnect = true;
    flow.login->AutoReconnectTry = 1;
    flow.fire(T::state_login_error);
    const auto saved =
        json::decode<protocol::LoginItem>(*flow.secrets->read(PlayerPrefsService::LOGIN_ITEM_KEY));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->IsAutoReconnect);
    EXPECT_EQ(flow.login->AutoReconnectTry, 1) << "only a successful login resets the count";
}

// The restart counter as the login flow keeps it; the disconnected screen
// restarts by itself while it is at most 1 and adds 1 each time.
TEST(LoginStates, RestartCounterRows) {
    struct Row {
        const char* name;
        std::function<void(MainFlow&)> step;
        std::int32_t expected;
    };
    // The rows are steps on one flow and expected is the running count: from 0 to 1, 1, 2, 2, 2
    // and back to 0. A row moved or added can change what the ones after it must expect.
    const Row rows[] = {
        {"first automatic restart", [](MainFlow& f) { ++f.login->AutoReconnectTry; }, 1},
        {"stored login read again keeps the count",
         [](MainFlow& f) {
             protocol::LoginItem stored;
             // Had the stored count been taken over, the row would end at 9; it ends at 1, so the
             // count in memory wins over the stored one.
             stored.AutoReconnectTry = 9;
             f.secrets->write(PlayerPrefsService::LOGIN_ITEM_KEY, json::write(stored));
             f.machine->States().fire(T::state_disconnected);
             f.machine->States().fire(T::state_initialize);
             f.prefs()->RetrieveLoginItem();
         },
         1},
        {"second automatic restart", [](MainFlow& f) { ++f.login->AutoReconnectTry; }, 2},
        {"refused login keeps the count",
         [](MainFlow& f) {
             // A new machine puts the shared flow straight into login_waiting. It needs a
             // dispatcher and a binding of its own, as the fixture wired only the first machine
             // and the injector would go on handing out the old one.
             f.machine = std::make_shared<MainStateMachine>(S::login_waiting);
             f.machine->dispatcher = f.context->sharedDispatcher();
             f.context->injector().bindValue<common::IMainStateMachine>(f.machine);
             f.fire(T::state_login_error);
         },
         2},
        {"log-out button resets the login but not the count",
         [](MainFlow& f) { f.prefs()->ResetLoginItem(); }, 2},
        {"successful login resets it",
         [](MainFlow& f) {
             f.machine = std::make_shared<MainStateMachine>(S::login_waiting);
             f.machine->dispatcher = f.context->sharedDispatcher();
             f.context->injector().bindValue<common::IMainStateMachine>(f.machine);
             f.fire(T::state_login_success);
         },
         0},
    };
    MainFlow flow(S::connect);
    for (const Row& row : rows) {
        row.step(flow);
        EXPECT_EQ(flow.login->AutoReconnectTry, row.expected) << row.name;
    }
}

TEST(UserNameStates, ARefusedNameAsksAgainAndAnAcceptedOneSignsInAnew) {
    MainFlow flow(S::login_waiting);
    flow.login->Password = "pw";
    flow.fire(T::state_update_username);
    EXPECT_EQ(flow.state(), S::update_username);
    // Entering a name sends operation 45 at once and waits; the reply decides between asking again
    // and the login screen.
    flow.machine->UpdateUserName("taken");
    EXPECT_EQ(flow.state(), S::update_username_waiting);
    ASSERT_EQ(flow.sentCodes(), std::vector<std::uint8_t>{45});
    EXPECT_EQ(flow.server->sent[0].text(0), "1");
    const auto item = json::decode<protocol::LoginItem>(*flow.server->sent[0].text(34));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->UserName, "taken");

    flow.reply(45, 3, "name taken");
    EXPECT_EQ(flow.state(), S::update_username);
    // The request and its reply share the key 45, but the fixture does not note replies, so 45
    // stands here once.
    EXPECT_EQ(flow.heard, (Strings{"45=taken", "user_name_update_error=name taken"}));

    flow.machine->UpdateUserName("free");
    // Turned off so that the true below can only come from the accepted name.
    flow.login->IsAutoReconnect = false;
    flow.reply(45, 0);
    EXPECT_EQ(flow.state(), S::login);
    EXPECT_TRUE(flow.login->IsAutoReconnect);
    EXPECT_EQ(flow.login->UserName, "free");
    // The search covers the whole log, so no log line may contain these two letters for another
    // reason.
    EXPECT_EQ(flow.logged.find("pw"), std::string::npos);
}

TEST(LogoutStates, LogoutPerProvider) {
    struct Row {
        const char* name;
        SocialProviderCode provider;
        int sdkLogOuts;
        bool appleIdKept;
    };
    const Row rows[] = {
        {"own account", SocialProviderCode::Quorva, 0, true},
        {"guest", SocialProviderCode::QuorvaGuest, 0, true},
        {"social network", SocialProviderCode::Facebook, 1, true},
        {"platform sign-in", SocialProviderCode::Apple, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainFlow flow(S::ready);
        flow.login->Provider = row.provider;
        flow.login->UserName = "lan";
        flow.sdk->loggedIn = true;
        flow.prefs()->SaveLoginItem();
        // Stored for every provider, since only the log-out of a platform sign-in may remove it.
        flow.secrets->write(PlayerPrefsService::AppleUserId, "apple-9");

        flow.fire(T::state_logout);
        EXPECT_EQ(flow.state(), S::logout);
        ASSERT_EQ(flow.sentCodes(), std::vector<std::uint8_t>{31});
        EXPECT_EQ(flow.server->sent[0].text(0), "1");
        // The clean-up and the disconnect belong to the accepted reply: the refused log-out in the
        // next test keeps both the saved login and the connection.
        flow.reply(31, 0);
        EXPECT_EQ(flow.state(), S::logout_success);
        EXPECT_EQ(flow.server->disconnects, 1);
        EXPECT_EQ(flow.sdk->logOutCalls, row.sdkLogOuts);
        EXPECT_FALSE(flow.prefs()->HasKey(PlayerPrefsService::LOGIN_ITEM_KEY));
        EXPECT_EQ(flow.login->Provider, SocialProviderCode::Quorva);
        EXPECT_EQ(flow.login->UserName, "");
        EXPECT_EQ(flow.secrets->contains(PlayerPrefsService::AppleUserId), row.appleIdKept);
    }
}

TEST(LogoutStates, ARefusedLogoutShowsTheServersTextAndReturnsToTheLobby) {
    MainFlow flow(S::ready);
    flow.prefs()->SaveLoginItem();
    flow.fire(T::state_logout);
    flow.reply(31, 5, "You are in a game");
    EXPECT_EQ(flow.state(), S::ready);
    EXPECT_EQ(flow.heard, (Strings{"31", "main_message=You are in a game"}));
    EXPECT_EQ(flow.server->disconnects, 0);
    EXPECT_TRUE(flow.prefs()->HasKey(PlayerPrefsService::LOGIN_ITEM_KEY));
}

TEST(RegisterStates, TheRegistrationModuleOpensOnlyWhenListedAndEnabled) {
    struct Row {
        const char* name;
        // nullopt means that the module list has no entry at all; false means an entry that is
        // switched off. Both end in the same message.
        std::optional<bool> enabled;
        S state;
        Strings heard;
        bool built = true;  // the build can make the module's component
        bool open = false;  // a registration context lives already
    };
    // The module opens only if its entry is enabled and its component can be made. With a
    // registration context already alive the state is still entered, but no second context_add is
    // sent.
    const Row rows[] = {
        {"enabled", true, S::register_, {"context_add=RegisterModule:forget_password"}},
        {"disabled", false, S::login, {"quick_message=Register Module Disabled"}},
        {"not listed", std::nullopt, S::login, {"quick_message=Register Module Disabled"}},
        {"enabled but not part of this build",
         true,
         S::login,
         {"quick_message=Register Module Disabled"},
         false},
        {"one open already", true, S::register_, {}, true, true},
    };
    constexpr const char* kScript = "Assets.Quorva.RegisterModule.RegisterContextView";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainFlow flow(S::login);
        // The row with built set to false relies on the default table having no component under
        // this script name.
        auto components = std::make_shared<ModuleComponentTable>(ModuleComponentTable::Default());
        if (row.built) {
            components->Set(kScript, [] { return std::make_unique<engine::Component>(); });
        }
        flow.context->injector().bindValue(components);
        if (row.open) {
            flow.contexts->live = std::make_shared<ListedContext>();
            flow.contexts->live->id = "RegisterModule";
        }
        if (row.enabled) {
            protocol::ModuleItem entry;
            entry.Code = 42;
            entry.IsEnable = *row.enabled;
            // The list entry and the component table meet in this name, so both have to use the
            // same constant.
            entry.ScriptName = std::string(kScript);
            flow.modules->items.push_back(entry);
        }
        flow.machine->LoadRegisterUserModule("forget_password");
        EXPECT_EQ(flow.state(), row.state);
        EXPECT_EQ(flow.heard, row.heard);
    }
}

TEST(DisconnectedStates, ReconnectClearsTheMainModelsAndRestarts) {
    for (const char* key : {"reconnect", "action_reconnect"}) {
        SCOPED_TRACE(key);
        MainFlow flow(S::ready);
        // Views, modules and config get one entry each, so that finding them empty afterwards
        // means they were cleared.
        flow.views->ADD(std::make_shared<protocol::ViewItem>());
        flow.modules->items.push_back(protocol::ModuleItem{});
        auto lobby = std::make_shared<common::ModuleConfigItem>();
        lobby->code = 7;
        flow.config->ADDModuleConfigItem(lobby);
        flow.fire(T::state_disconnected);
        EXPECT_EQ(flow.state(), S::disconnected);
        flow.context->dispatcher().dispatch(key);
        EXPECT_EQ(flow.state(), S::initialize);
        // Exactly one: the models are to be cleared once per reconnect, not once for each step of
        // the restart.
        EXPECT_EQ(flow.prefabs->clears, 1);
        EXPECT_EQ(flow.contexts->clears, 1);
        EXPECT_TRUE(flow.views->Views().empty());
        EXPECT_TRUE(flow.modules->items.empty());
        EXPECT_EQ(flow.config->ModuleConfigItem(std::uint8_t{7}), nullptr);
    }
}

// ready is not a state that restarts, so the event must be stopped before the clearing starts and
// not just before the state changes; otherwise a player in the lobby would lose views and modules.
TEST(DisconnectedStates, AReconnectOutsideARestartingStateLeavesEverythingInPlace) {
    for (const char* key : {"reconnect", "action_reconnect"}) {
        SCOPED_TRACE(key);
        MainFlow flow(S::ready);
        flow.views->ADD(std::make_shared<protocol::ViewItem>());
        flow.modules->items.push_back(protocol::ModuleItem{});
        flow.context->dispatcher().dispatch(key);
        EXPECT_EQ(flow.state(), S::ready);
        EXPECT_EQ(flow.prefabs->clears, 0);
        EXPECT_EQ(flow.contexts->clears, 0);
        EXPECT_EQ(flow.views->Views().size(), 1u);
        EXPECT_EQ(flow.modules->items.size(), 1u);
    }
}

}  // namespace
}  // namespace quorva::main::testing
