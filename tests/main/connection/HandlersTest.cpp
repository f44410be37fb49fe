#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/config/ConfigModel.h"
#include "main/connection/ConnectHandler.h"
#include "main/connection/DisconnectHandler.h"
#include "platform/ioc/Context.h"

namespace quorva::main {
namespace {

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
        context.commandBinder().bind<ConnectHandler>(33);
        context.commandBinder().bind<DisconnectHandler>("action_disconnect");
    }
};

TEST(ConnectionHandlers, ConnectUsesTheConfiguredServerAndOnlyOnRequest) {
    struct Row {
        const char* name;
        bool configured;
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
        MainLike m;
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

TEST(ConnectionHandlers, DisconnectActionDisconnects) {
    MainLike m;
    m.context.dispatcher().dispatch("action_disconnect");
    EXPECT_EQ(m.server->calls, std::vector<std::string>{"disconnect"});
}

}  // namespace
}  // namespace quorva::main
