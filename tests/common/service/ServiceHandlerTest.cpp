#include "common/service/ServiceHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Context.h"
#include "platform/net/Value.h"
#include "protocol/shared/MessageValues.h"
#include "protocol/shared/RequestBuilder.h"

namespace quorva::common {
namespace {

struct SentLog : IQuorvaServerService {
    std::vector<protocol::Request> sent;
    std::shared_ptr<ioc::EventDispatcher> dispatcher() const override { return nullptr; }
    void dispatcher(std::shared_ptr<ioc::EventDispatcher>) override {}
    void ConnectToServer(const std::string&, const std::string&) override {}
    void Disconnect() override {}
    // Stores a copy, so the log does not depend on how long the sender keeps its message. Other
    // message kinds, and null, fail the cast and are dropped.
    void SendMessage(const protocol::IMessage* message) override {
        if (const auto* r = dynamic_cast<const protocol::Request*>(message)) {
            sent.push_back(*r);
        }
    }
    void Update() override {}
};

// What the handlers below saw, run by run.
std::vector<std::string> runs;

// An operation handler: the request path takes a user key, the reply path
// reads the return code.
struct UserCoinHandler : ServiceHandler {
    void Execute() override {
        // The reply is tested first, and this branch returns, so a response arriving under code 75
        // never sends another request.
        if (const auto* reply = response()) {
            // Without a debug message the line ends in a space, as in "reply 2 ".
            runs.push_back("reply " + std::to_string(reply->ReturnCode()) + " " +
                           reply->DebugMessage().value_or(""));
            return;
        }
        const auto key = event().text();
        if (!key) {
            runs.push_back("ignored");
            return;
        }
        runs.push_back("request " + std::string(*key));
        send(protocol::RequestBuilder(75)
                 .put(protocol::ParameterKey::ModuleName, "MainModule")
                 .put(protocol::ParameterKey::UserKey, std::string(*key))
                 .build());
    }
};

// An event handler takes events only.
struct NoticeHandler : ServiceHandler {
    void Execute() override {
        const auto* notice = serverEvent();
        if (notice == nullptr) {
            return;
        }
        runs.push_back("event " + std::to_string(notice->Code()));
    }
};

class Handlers : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list is shared by the whole process, so lines from an earlier test must go.
        runs.clear();
        context.start();
        context.injector().bindValue<IQuorvaServerService>(server);
        context.commandBinder().bind<UserCoinHandler>(75);
        context.commandBinder().bind<NoticeHandler>(53);
    }

    // Declared before the context, which is built from it.
    std::shared_ptr<ioc::ContextTree> tree = std::make_shared<ioc::ContextTree>();
    ioc::Context context{tree};
    std::shared_ptr<SentLog> server = std::make_shared<SentLog>();
};

TEST_F(Handlers, TheDispatchedDataChoosesRequestReplyOrEventPath) {
    auto table = std::make_shared<net::ParameterTable>();
    const protocol::Response failed(75, std::nullopt, table, std::nullopt, 2);
    const protocol::Response ok(75, std::nullopt, table, std::string("fine"), 0);
    const protocol::Event notice(53, std::nullopt, table);

    // Eight dispatches give six lines: the response and the empty dispatch under code 53 carry no
    // event, so NoticeHandler returns without writing. The same key is sent twice to show that
    // repeats are not merged.
    context.dispatcher().dispatch(75, std::string("u1"));
    context.dispatcher().dispatch(75, std::string("u1"));
    context.dispatcher().dispatch(75, failed);
    context.dispatcher().dispatch(75, ok);
    context.dispatcher().dispatch(75);
    context.dispatcher().dispatch(53, ok);
    context.dispatcher().dispatch(53);
    context.dispatcher().dispatch(53, notice);

    EXPECT_EQ(runs, (std::vector<std::string>{"request u1", "request u1", "reply 2 ",
                                              "reply 0 fine", "ignored", "event 53"}));
    ASSERT_EQ(server->sent.size(), 2u) << "two dispatches send two requests";
    EXPECT_EQ(server->sent[0].Code(), 75);
    // Parameter 31 is where the text put under UserKey is read back.
    EXPECT_EQ(protocol::readText(*server->sent[0].Parameters(), 31), "u1");
}

}  // namespace
}  // namespace quorva::common
