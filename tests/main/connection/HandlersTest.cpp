/*
 * Checks the commands behind connecting and disconnecting by dispatching their keys on a started
 * context and looking at what reaches the service. MainLike binds a recording service and a real
 * configuration model, then ties each handler to its key, so a dispatch runs the same path as in
 * the program up to the service call. The key-pinning test also binds a real ClientPeerFactory:
 * the dispatch changes that factory, and a peer made from it afterwards shows whether a key was in
 * place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigModel.h"
#include "main/connection/ConnectHandler.h"
#include "main/connection/DisconnectHandler.h"
#include "main/connection/IServerPeer.h"
#include "platform/ioc/Context.h"
#include "platform/net/Value.h"

namespace quorva::main {
namespace {

// Writes each call as one line of text, so a single comparison checks which calls came, in what
// order and with which arguments.
struct Calls : common::IQuorvaServerService {
    std::vector<std::string> calls;
    std::shared_ptr<ioc::EventDispatcher> dispatcher() const override { return nullptr; }
    void dispatcher(std::shared_ptr<ioc::EventDispatcher>) override {}
    void ConnectToServer(const std::string& ip, const std::string& name) override {
        calls.push_back("connect " + ip + " " + name);
    }
    void Disconnect() override { calls.push_back("disconnect"); }
    void SendMessage(const protocol::IMessage*) override { calls.push_back("send"); }
    void Update() override {}
};

struct MainLike {
    std::shared_ptr<ioc::ContextTree> tree = std::make_shared<ioc::ContextTree>();
    ioc::Context context{tree};
    std::shared_ptr<Calls> server = std::make_shared<Calls>();
    std::shared_ptr<common::ConfigModel> config = std::make_shared<common::ConfigModel>();

    MainLike() {
        context.start();
        context.injector().bindValue<common::IQuorvaServerService>(server);
        context.injector().bindValue<common::IConfigModel>(config);
        // One handler hangs on a number and the other on a text key; the same dispatcher carries
        // both kinds.
        context.commandBinder().bind<ConnectHandler>(33);
        context.commandBinder().bind<DisconnectHandler>("action_disconnect");
    }
};

TEST(ConnectionHandlers, ConnectUsesTheConfiguredServerAndOnlyOnRequest) {
    struct Row {
        const char* name;
        bool configured;
        // Empty for a plain request. The last two rows carry a reply or an event under the same
        // code 33, as happens when server messages share the dispatcher with commands, and these
        // must not start another connect.
        std::any data;
        std::vector<std::string> calls;
    };
    auto table = std::make_shared<net::ParameterTable>();
    const Row rows[] = {
        {"request", true, {}, {"connect game.example:5055 QuorvaGame"}},
        {"no server section", false, {}, {}},
        {"a reply of the code", true, protocol::Response(33, std::nullopt, table), {}},
        {"an event of the code", true, protocol::Event(33, std::nullopt, table), {}},
    };
    for (const auto& row : rows) {
        // A new context for each row, so neither the calls nor the configuration of one row leak
        // into the next.
        MainLike m;
        // Without this the model has no server section, and the handler has to return without
        // calling the service. With it, host and port are joined by a colon: "game.example" and
        // 5055 arrive as "game.example:5055", followed by the server name.
        if (row.configured) {
            auto server = std::make_shared<common::ServerConfigItem>();
            server->serverUrl = "game.example";
            server->udpPort = 5055;
            server->serverName = "QuorvaGame";
            m.config->serverConfigItem(server);
        }
        m.context.dispatcher().dispatch(33, row.data);
        EXPECT_EQ(m.server->calls, row.calls) << row.name;
    }
}

// The peers a factory makes for a host that is not loopback: refused before
// anything is sent unless a key is pinned.
struct Heard : net::PeerListener {
    std::vector<net::StatusCode> statuses;
    void debugReturn(net::DebugLevel, const std::string&) override {}
    void onOperationResponse(const net::OperationResponse&) override {}
    void onStatusChanged(net::StatusCode s) override { statuses.push_back(s); }
    void onEvent(const net::EventData&) override {}
};

bool refusedWithoutSending(IServerPeerFactory& factory) {
    // Declared before the peer and so destroyed after it, which keeps the listener valid for the
    // peer's whole life.
    Heard heard;
    auto peer = factory.create(heard);
    // The address lies in a block reserved for documentation, so no real host is meant to answer
    // when a pinned key lets the connect go ahead.
    peer->connect("203.0.113.7:5055", "QuorvaGame");
    peer->service();
    // The refusal has to be the first status heard. The emptiness test comes first because front()
    // on an empty vector is undefined.
    return !heard.statuses.empty() &&
           heard.statuses.front() == net::StatusCode::SecurityExceptionOnConnect;
}

TEST(ConnectionHandlers, TheConfigurationPinsTheServerKeyAndTheCommandLineWins) {
    // Sixty-four hex digits, the same length as the command line's key; "nothex" is the row value
    // that does not qualify.
    const std::string configured(64, 'c');
    struct Row {
        const char* name;
        std::optional<std::string> commandLine;
        std::optional<std::string> configKey;
        bool refused;
    };
    const Row rows[] = {
        {"no pin anywhere", std::nullopt, std::nullopt, true},
        {"the configuration's", std::nullopt, configured, false},
        {"the command line's", std::string(64, 'a'), std::nullopt, false},
        {"a bad configured key", std::nullopt, std::string("nothex"), true},
        {"the command line over a bad configured key", std::string(64, 'a'), std::string("nothex"),
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MainLike m;
        net::PeerSettings settings;
        // An empty string stands for no key on the command line.
        settings.serverKey = row.commandLine.value_or("");
        auto factory = std::make_shared<ClientPeerFactory>(settings);
        m.context.injector().bindValue<IServerPeerFactory>(factory);
        auto server = std::make_shared<common::ServerConfigItem>();
        server->serverUrl = "203.0.113.7";
        server->udpPort = 5055;
        server->serverKey = row.configKey;
        m.config->serverConfigItem(server);
        // The service here only records, so this dispatch opens no connection. Its effect is that
        // the handler passes the configured key on to the bound factory, which is why the check
        // comes after it and uses that same factory.
        m.context.dispatcher().dispatch(33);
        EXPECT_EQ(refusedWithoutSending(*factory), row.refused);
    }
}

TEST(ConnectionHandlers, DisconnectActionDisconnects) {
    MainLike m;
    m.context.dispatcher().dispatch("action_disconnect");
    EXPECT_EQ(m.server->calls, std::vector<std::string>{"disconnect"});
}

}  // namespace
}  // namespace quorva::main
