/*
 * Runs the whole client over real local connections, from its first state to ready, once for each
 * way of signing in. A Road holds the game server, the configuration host, the client and the
 * scripted sign-ins. For each row the test opens the servers, prepares device settings, runs to
 * the login screen, plays that screen's part and then pumps frames until ready. It finally
 * compares the states entered and the login the server received with the row. Opening must come
 * before starting, because it sets the host address and the hook that the client uses on start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "common/config/ConfigItem.h"
#include "common/models/IMainUserModel.h"
#include "common/service/IQuorvaServerService.h"
#include "main/settings/PlayerPrefsService.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/json/Json.h"
#include "platform/settings/ProtectedSettings.h"
#include "platform/signin/ScriptedPlatformSignIn.h"
#include "platform/signin/ScriptedSocialSignIn.h"
#include "protocol/shared/AccountItems.h"
#include "protocol/shared/MessageValues.h"
#include "tests/main/startup/ClientFixture.h"
#include "tests/support/Poll.h"
#include "tools/devserver/game/GameServer.h"
#include "tools/devserver/http/ConfigHost.h"

namespace quorva::main::testing {
namespace {

using ::quorva::testing::TempDir;
using S = common::MainStates;
using T = common::MainTrigger;
using Provider = protocol::SocialProviderCode;

// The server answers the module list with no modules and every login with
// the signed-in player.
constexpr const char* kScenario = R"({
    "operations": {
        "43": {"returnCode": 0, "parameters": {"0": {"request": 0}, "42": {"request": 42},
                                               "45": {"json": []}}},
        "30": {"returnCode": 0,
               "parameters": {"38": {"json": {"UserKey": "uk-1", "UserName": "lan"}}}}
    }
})";

// The configuration host is a process-wide setting. The member initializer saves the old value
// before the constructor body replaces it, and the destructor puts it back, so later tests in the
// same process do not inherit this test's port.
struct HostSetting {
    std::string saved = common::ConfigItem::Host();
    explicit HostSetting(const std::string& host) { common::ConfigItem::SetHost(host); }
    ~HostSetting() { common::ConfigItem::SetHost(saved); }
};

// The client against the local game server and configuration host. The test
// plays the lobby's screens: it presses continue on the connect screen and
// logs in as each case's login screen would; every frame the connection is
// pumped as the lobby's main view does.
struct Road {
    // Starts both servers; false (with the reason) when one cannot start.
    bool open(std::string& error) {
        auto scenario = devserver::Scenario::parse(kScenario, error);
        if (!scenario) {
            return false;
        }
        // The game server starts first because the configuration host is given its port, which is
        // how the client finds its way from one to the other.
        server = devserver::GameServer::start(std::move(*scenario), {}, error);
        if (!server) {
            return false;
        }
        host = std::make_unique<devserver::ConfigHost>(devserver::ConfigHostOptions{
            QUORVA_TEST_CONTENT_DIR, QUORVA_TEST_PACK_DIR, "127.0.0.1", server->port(), 0});
        if (!host->start()) {
            error = "the configuration host cannot start";
            return false;
        }
        // The host's port is read only after it has started, and the address must be in place
        // before the client starts and loads its configuration.
        setting = std::make_unique<HostSetting>("127.0.0.1:" + std::to_string(host->port()));
        c.peers = std::make_shared<ClientPeerFactory>();
        // The hook and the listener capture this and write into the Road's members, so a Road must
        // stay where it was created once open has run.
        c.morePlatform = [this](ioc::Injector& in) {
            in.bindCrossContextValue<signin::ISocialSignIn>(social);
            // Every state the machine announces, from the very first.
            in.get<ioc::EventDispatcher>()->addListener(
                fsm::enumName(T::action_state_change), [this](const ioc::Event& e) {
                    if (const auto* state = e.dataAs<common::MainStates>()) {
                        entered.emplace_back(fsm::enumName(*state));
                    }
                });
        };
        return true;
    }

    // Starts the client and runs it to the login screen.
    bool startToLogin() {
        c.start();
        // The client rests in connect until the player continues, so the trigger may only be fired
        // once that state is reached. A timeout at either stop returns false, and the caller
        // prints the state it was stuck in.
        if (!runUntil([&] { return c.state() == S::connect; })) {
            return false;
        }
        c.sm().StateFire(T::state_connect_waiting);  // the connect screen's continue
        return runUntil([&] { return c.state() == S::login; });
    }

    // Frames, each pumping the connection, the local game server and the
    // HTTP client, until done() holds; a few seconds at most.
    bool runUntil(const std::function<bool()>& done) {
        // The limit is real time on a clock that cannot jump, while each pass moves the client's
        // own clock by 0.1 seconds. Ten passes are one second for the client but can take little
        // more than ten real milliseconds, so client waits pass much faster than this limit.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            engine::runFrames(c.scene, c.clock, 0.1);
            c.get<common::IQuorvaServerService>().Update();
            server->service();
            http->poll();
            // A short pause gives the sockets time to deliver instead of spinning at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // This is the client's own shared item, not a copy: what a test writes here is what the login
    // action sends, so the fields must be filled in before the trigger is fired.
    protocol::LoginItem& login() { return c.get<protocol::LoginItem>(); }
    void ownAccount(const char* name, const char* password) {
        login().Provider = Provider::Quorva;
        login().UserName = name;
        login().Password = password;
        c.sm().ActionFire(T::action_login);
    }
    // The login items the server received, in order.
    std::vector<protocol::LoginItem> logins() const {
        std::vector<protocol::LoginItem> items;
        for (const auto& r : server->requests()) {
            if (r.code() == 30) {
                const auto text = r.text(34);
                // A login that cannot be decoded still counts, as an empty item, so it shows up as
                // a wrong field and not as a missing request.
                items.push_back(json::decode<protocol::LoginItem>(text.value_or(""))
                                    .value_or(protocol::LoginItem{}));
            }
        }
        return items;
    }
    std::vector<std::uint8_t> codes() const {
        std::vector<std::uint8_t> out;
        for (const auto& r : server->requests()) {
            out.push_back(r.code());
        }
        return out;
    }

    std::unique_ptr<devserver::GameServer> server;
    std::unique_ptr<devserver::ConfigHost> host;
    std::unique_ptr<HostSetting> setting;
    TempDir disk;
    // The disk folder and the HTTP client are declared before the client because its initializer
    // uses both. Members are destroyed in reverse order, so they also outlive it.
    std::shared_ptr<http::CurlHttpClient> http = std::make_shared<http::CurlHttpClient>();
    std::shared_ptr<signin::ScriptedSocialSignIn> social =
        std::make_shared<signin::ScriptedSocialSignIn>();
    // Not bound into the client: the platform row calls it directly, as the button on the login
    // screen would.
    signin::ScriptedPlatformSignIn platform;
    Client c{http, std::make_shared<assets::PackCache>(disk.path(), *http)};
    std::vector<std::string> entered;
};

using Strings = std::vector<std::string>;

// The exact path every row shares. It ends in login, so a row lists only what follows, and a
// change to the startup states is made here once.
const Strings kToLogin{"initialize",
                       "load_config",
                       "load_config_success",
                       "load_asset_config",
                       "load_asset_config_success",
                       "load_asset",
                       "load_asset_success",
                       "connect",
                       "connect_waiting",
                       "connect_success",
                       "load_module_list",
                       "login"};

Strings toLoginThen(std::initializer_list<const char*> rest) {
    Strings all = kToLogin;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

TEST(AccountRoad, EveryWayOfSigningInReachesReady) {
    struct Row {
        const char* name;
        // May be left empty, in which case the row starts with untouched device settings.
        std::function<void(Road&)> before;   // an earlier run's device settings
        std::function<void(Road&)> atLogin;  // the login screen's part
        Strings entered;
        Provider provider;  // of the one login the server received
        std::string userName;
        std::string token;
    };
    const Row rows[] = {
        {"own account",
         {},
         [](Road& r) { r.ownAccount("lan", "pw-1"); },
         toLoginThen({"login_waiting", "login_success", "ready"}),
         Provider::Quorva,
         "lan",
         ""},
        {"guest: the device identifier is the token",
         {},
         [](Road& r) {
             // A guest has no name or password, so both are cleared and the token alone identifies
             // the device; the server must receive "device-1".
             r.login().Provider = Provider::QuorvaGuest;
             r.login().UserName = "";
             r.login().Password = "";
             r.login().AccessToken =
                 r.c.get<common::IPlayerPrefsService>().DeviceUniqueIdentifier();
             r.c.sm().ActionFire(T::action_login);
         },
         toLoginThen({"login_waiting", "login_success", "ready"}),
         Provider::QuorvaGuest,
         "",
         "device-1"},
        {"stored login logs in by itself",
         [](Road& r) {
             // Written through the same protected settings the client reads, before it starts, as
             // if an earlier run had saved it.
             protocol::LoginItem stored;
             stored.UserName = "minh";
             stored.Password = "pw-2";
             stored.IsAutoReconnect = true;
             settings::ProtectedSettings(*r.c.credentials, *r.c.store)
                 .write(PlayerPrefsService::LOGIN_ITEM_KEY, json::write(stored));
         },
         [](Road& r) {
             auto& item = r.login();
             // Nothing is typed in here, so the login fires only if the stored item came back
             // complete. If it did not, the client stays in login and the wait for ready times
             // out.
             if (item.IsAutoReconnect && item.Provider == Provider::Quorva &&
                 !item.UserName.value_or("").empty() && !item.Password.value_or("").empty()) {
                 r.c.sm().ActionFire(T::action_login);
             }
         },
         toLoginThen({"login_waiting", "login_success", "ready"}), Provider::Quorva, "minh", ""},
        {"social sign-in",
         {},
         [](Road& r) {
             r.login().Provider = Provider::Facebook;
             // The provider is set first, then the social state starts and waits for the scripted
             // answers: initialization, then the login with its token.
             r.c.sm().StateFire(T::state_login_social);
             r.social->finishInit(true);
             r.social->finishLogIn(true, "tok-9");
         },
         toLoginThen({"login_social", "login_waiting", "login_success", "ready"}),
         Provider::Facebook,
         "",
         "tok-9"},
        {"social sign-in cancelled, then the own account",
         {},
         [](Road& r) {
             r.login().Provider = Provider::Facebook;
             r.c.sm().StateFire(T::state_login_social);
             r.social->finishInit(true);
             r.social->finishLogIn(false);
             // The cancel takes effect at once, without a frame in between. The same client must
             // then accept an ordinary login, and since the server may receive only one, the
             // cancelled attempt must have sent nothing.
             EXPECT_EQ(r.c.state(), S::login);
             r.ownAccount("lan", "pw-1");
         },
         toLoginThen({"login_social", "login", "login_waiting", "login_success", "ready"}),
         Provider::Quorva,
         "lan",
         ""},
        {"platform sign-in",
         {},
         [](Road& r) {
             // The platform button: its id is kept, then the social state runs.
             r.platform.signIn([&r](const signin::PlatformSignInResult& result) {
                 // The id must be stored before the social state is entered: this row gives the
                 // social sign-in no answers, so the stored "apple-7" is the only source for the
                 // token the server receives.
                 settings::ProtectedSettings(*r.c.credentials, *r.c.store)
                     .write(PlayerPrefsService::AppleUserId, result.userId);
                 r.login().Provider = Provider::Apple;
                 r.c.sm().StateFire(T::state_login_social);
             });
             // This runs the callback handed over above, so it has to come after signIn.
             r.platform.finishSignIn({"apple-7", false, ""});
         },
         toLoginThen({"login_social", "login_waiting", "login_success", "ready"}),
         Provider::Apple,
         "",
         "apple-7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Road r;
        std::string error;
        ASSERT_TRUE(r.open(error)) << error;
        if (row.before) {
            // Has to run between open and the client's start, since stored settings are read on
            // the way to the login screen.
            row.before(r);
        }
        ASSERT_TRUE(r.startToLogin()) << fsm::describe(r.c.state());
        row.atLogin(r);
        ASSERT_TRUE(r.runUntil([&] { return r.c.state() == S::ready; }))
            << fsm::describe(r.c.state());
        EXPECT_EQ(r.entered, row.entered);
        // One module list request and one login, with nothing repeated and nothing extra,
        // whichever way the player signed in.
        EXPECT_EQ(r.codes(), (std::vector<std::uint8_t>{43, 30}));
        const auto sent = r.logins();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Provider, row.provider);
        // A missing field and an empty one count as the same, as not every way of signing in fills
        // both.
        EXPECT_EQ(sent[0].UserName.value_or(""), row.userName);
        EXPECT_EQ(sent[0].AccessToken.value_or(""), row.token);
        // The key comes from the server's login reply, which shows that the reply was taken into
        // the user model and not merely received.
        EXPECT_EQ(r.c.get<common::IMainUserModel>().UserItem()->UserKey, "uk-1");
    }
}

}  // namespace
}  // namespace quorva::main::testing
