/*
 * Takes a login from the login screen to its outcome and checks the request under operation 30,
 * what the reply leaves in the login and user models, and the state that follows. Each test starts
 * a MainFlow in the login state and calls signIn, which brings the machine to login_waiting and
 * puts one request in the recording server. The test then plays the server with flow.reply;
 * handling is synchronous, so the checks can follow at once.
 */
#include <gtest/gtest.h>

#include "common/config/ConfigItem.h"
#include "platform/json/Json.h"
#include "platform/net/Value.h"
#include "tests/main/login/MainFlowFixture.h"

namespace quorva::main::testing {
namespace {

using S = common::MainStates;
using T = common::MainTrigger;
using protocol::SocialProviderCode;

// Signs in from the login screen: action_login sends operation 30.
MainFlow& signIn(MainFlow& flow, SocialProviderCode provider) {
    // The fields are filled before the trigger fires, because the request is written from this
    // model while ActionFire runs.
    flow.login->UserName = "lan";
    flow.login->Password = "pass-word-1";
    flow.login->AccessToken = "token-abc";
    flow.login->Provider = provider;
    flow.login->IsAutoReconnect = true;
    flow.machine->ActionFire(T::action_login);
    return flow;
}

// The player goes as JSON text under parameter 38; together with return code 0 this is what lets a
// login succeed.
net::ParameterTable signedInUser() {
    protocol::UserItem user;
    user.UserName = "lan";
    user.UserKey = "uk-1";
    user.isLogin = true;
    return {{38, net::Value(json::write(user))}};
}

TEST(LoginHandler, TheRequestLeavesAfterTheWaitingStateWithTheBuildsData) {
    MainFlow flow(S::login);
    std::optional<S> stateWhenSent;
    flow.context->dispatcher().addListener("action_state_change", [&](const ioc::Event& e) {
        if (e.dataAs<S>() && *e.dataAs<S>() == S::login_waiting) {
            // S::login is only a marker here: it would mean that a request had already gone out
            // when waiting was entered.
            stateWhenSent = flow.server->sent.empty() ? S::login_waiting : S::login;
        }
    });
    signIn(flow, SocialProviderCode::Quorva);
    EXPECT_EQ(flow.state(), S::login_waiting);
    EXPECT_EQ(stateWhenSent, S::login_waiting) << "waiting is entered before the request leaves";
    ASSERT_EQ(flow.sentCodes(), std::vector<std::uint8_t>{30});
    EXPECT_EQ(flow.server->sent[0].text(0), "1");
    EXPECT_EQ(flow.server->sent[0].parameters().size(), 2u);
    const auto sent = json::decode<protocol::LoginItem>(*flow.server->sent[0].text(34));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Password, "pass-word-1");
    EXPECT_EQ(sent->BuildVersion, common::ConfigItem::BuildVersion());
    EXPECT_EQ(sent->ClientKey, common::ConfigItem::ClientKey());
    EXPECT_EQ(sent->Platform, protocol::RuntimePlatformCode::LinuxPlayer);
    // A reply text that echoes the credentials bare is masked too.
    flow.reply(30, 6, "refused pass-word-1 with token-abc", {});
    for (const char* secret : {"pass-word-1", "token-abc"}) {
        EXPECT_EQ(flow.logged.find(secret), std::string::npos) << secret;
    }
}

TEST(LoginHandler, ReturnCodeTable) {
    struct Row {
        const char* name;
        // Sixteen bits wide: 266 is 256 + 10, so a code cut to eight bits would be taken for 10
        // and ask for a user name.
        std::int16_t code;
        SocialProviderCode provider;
        S state;
        int socialLogOuts;
        bool autoLogin;
    };
    const Row rows[] = {
        {"0 signs in", 0, SocialProviderCode::Quorva, S::login_success, 0, true},
        {"6 with the network closes its sign-in", 6, SocialProviderCode::Facebook, S::login_error,
         1, false},
        {"6 with another provider", 6, SocialProviderCode::Google, S::login_error, 0, false},
        {"6 with an own account", 6, SocialProviderCode::Quorva, S::login_error, 0, false},
        {"10 asks for a user name", 10, SocialProviderCode::Quorva, S::update_username, 0, false},
        {"12 is refused", 12, SocialProviderCode::Quorva, S::login_error, 0, false},
        {"266 is not 10", 266, SocialProviderCode::Quorva, S::login_error, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MainFlow flow(S::login);
        // The network counts as signed in for every row, so a log-out count of 0 comes from the
        // code and provider and not from a missing session.
        flow.sdk->loggedIn = true;
        signIn(flow, row.provider);
        // Each row starts from the flag it must not end with.
        flow.login->IsAutoReconnect = !row.autoLogin;
        flow.reply(30, row.code, "reply text",
                   row.code == 0 ? signedInUser() : net::ParameterTable{});
        EXPECT_EQ(flow.state(), row.state) << fsm::describe(flow.state());
        EXPECT_EQ(flow.login->ReturnCode, row.code);
        EXPECT_EQ(flow.login->DebugMessage, "reply text");
        EXPECT_EQ(flow.login->IsAutoReconnect, row.autoLogin);
        EXPECT_EQ(flow.sdk->logOutCalls, row.socialLogOuts);
        const auto user = flow.context->injector().get<common::IMainUserModel>()->UserItem();
        EXPECT_EQ(user != nullptr, row.code == 0);
        if (row.state == S::login_success) {
            EXPECT_EQ(user->UserKey, "uk-1");
            EXPECT_EQ(flow.heard.back(), "context_load_default");
        }
    }
}

TEST(LoginHandler, ASuccessWithoutAReadablePlayerIsARefusedLogin) {
    struct Row {
        const char* name;
        // nullopt leaves parameter 38 out altogether, unlike the rows that fill it with a value
        // that cannot be read.
        std::optional<net::Value> user;
    };
    const Row rows[] = {
        {"absent", std::nullopt},
        {"broken JSON", net::Value("not json")},
        {"a number", net::Value(std::int32_t{38})},
        {"wrong field types", net::Value(R"({"UserName":5,"isLogin":"yes"})")},
        {"absurd coin value", net::Value(R"({"UserName":"lan","BankItem":{"Coin":1e300}})")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MainFlow flow(S::login);
        signIn(flow, SocialProviderCode::Quorva);
        // signIn turned this on and a successful login does so too, so starting from false shows
        // whether the reply was wrongly treated as a success.
        flow.login->IsAutoReconnect = false;
        net::ParameterTable parameters;
        if (row.user) {
            parameters.set(38, *row.user);
        }
        // The server's text is empty, so the words looked for in DebugMessage below come from the
        // handling of the reply.
        flow.reply(30, 0, "", parameters);
        EXPECT_EQ(flow.state(), S::login_error) << fsm::describe(flow.state());
        EXPECT_FALSE(flow.login->IsAutoReconnect);
        EXPECT_NE(flow.login->DebugMessage.value_or("").find("could not be read"),
                  std::string::npos);
        EXPECT_EQ(flow.context->injector().get<common::IMainUserModel>()->UserItem(), nullptr);
        EXPECT_NE(flow.logged.find("no signed-in user"), std::string::npos);
    }
}

TEST(LoginHandler, ALateSuccessAfterTheConnectionWasLostChangesNoState) {
    MainFlow flow(S::login);
    signIn(flow, SocialProviderCode::Quorva);
    // The reply below would sign the player in from login_waiting; here the connection is lost
    // first, and the machine has to stay in disconnected.
    flow.fire(T::state_disconnected);
    flow.reply(30, 0, "", signedInUser());
    EXPECT_EQ(flow.state(), S::disconnected);
}

}  // namespace
}  // namespace quorva::main::testing
