/*
 * Plays the service, a real client peer and the local game server against each other in one thread
 * over loopback. SetUp starts the server, binds the real peer factory and only then makes the
 * service; connect() and pumpUntil() then take turns servicing both ends until a condition holds.
 * Two clocks are at work: the hand-driven one decides when the service may run its peer, while the
 * real one bounds the waiting and gives datagrams time to travel. Deliveries collect in heard and
 * triggers in the state machine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "main/connection/QuorvaServerService.h"
#include "protocol/shared/Request.h"
#include "tests/main/connection/ConnectionFixture.h"
#include "tools/devserver/game/GameServer.h"

namespace quorva::main::testing {
namespace {

using net::ParameterTable;
using net::Value;

// The reply echoes keys 0 and 42 of the request. A request with 32 and "BankModule" therefore gets
// a reply with the same two values, then event 52 for "Nobody", which has no context, and event 53
// for "BankModule".
const char* kScenario = R"({
    "application": "QuorvaGame",
    "operations": {
        "43": {"returnCode": 0,
               "parameters": {"0": {"request": 0}, "42": {"request": 42}},
               "events": [{"event": 52, "parameters": {"42": "Nobody"}},
                          {"event": 53, "parameters": {"42": {"request": 42}}}]}
    }
})";

// The connection against the local game server over loopback UDP. The pump
// runs on a hand-driven clock that passes the spacing at every turn.
class LocalServer : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto scenario = devserver::Scenario::parse(kScenario, error);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use server without checking it.
        ASSERT_TRUE(scenario) << error;
        server = devserver::GameServer::start(std::move(*scenario), {}, error);
        ASSERT_TRUE(server) << error;
        net::PeerSettings settings;
        // Far below the five seconds that pumpUntil allows, so a peer timeout can still show up
        // within one wait.
        settings.timeoutMs = 500;
        c.injector->bindValue<IServerPeerFactory>(std::make_shared<ClientPeerFactory>(settings));
        c.clock->setTickBase(1000);
        service = c.make();
        // Main and the module listen for all three codes, so a message on the wrong route adds an
        // entry instead of going unseen.
        record(*c.main, "main", heard, {43, 52, 53});
        record(c.add("BankModule").Dispatcher(), "BankModule", heard, {43, 52, 53});
    }

    // The condition is checked before each turn, so one that already holds returns true without
    // pumping. After five seconds of real time the wait gives up with false, and a broken exchange
    // fails instead of hanging.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // One millisecond more than the 500 ms spacing, so each Update() here runs the peer.
            c.clock->advance(0.501);
            service->Update();
            // Null once a test has shut the server down; the client side has to go on pumping to
            // notice.
            if (server) {
                server->service();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool fired(common::MainTrigger trigger) const {
        for (auto t : c.machine->fired) {
            if (t == trigger) {
                return true;
            }
        }
        return false;
    }
    // Any trigger ends the wait, so a failed connect is reported at once. The comparison then
    // demands exactly one success trigger, which gives each test a known starting list.
    bool connect() {
        service->ConnectToServer(server->address(), "QuorvaGame");
        return pumpUntil([&] { return !c.machine->fired.empty(); }) &&
               c.machine->fired == std::vector{common::MainTrigger::state_connect_success};
    }

    Connection c{false};
    std::unique_ptr<devserver::GameServer> server;
    std::shared_ptr<QuorvaServerService> service;
    std::vector<Delivery> heard;
};

TEST_F(LocalServer, RepliesAndEventsReachTheRegisteredContextAndUnknownOnesAreDropped) {
    ASSERT_TRUE(connect());
    const protocol::Request config(43, std::nullopt,
                                   std::make_shared<ParameterTable>(ParameterTable{
                                       {0, Value(std::int32_t{32})}, {42, Value("BankModule")}}));
    service->SendMessage(&config);
    // Two entries are expected, the reply and event 53. If event 52 were delivered as well, it
    // would take one of the places checked below or raise the count.
    ASSERT_TRUE(pumpUntil([&] { return heard.size() >= 2; }));
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].code(), 43);

    ASSERT_EQ(heard.size(), 2u) << "event 52 names no registered context";
    EXPECT_EQ(heard[0].to, "BankModule");
    EXPECT_EQ(heard[0].key, 43);
    EXPECT_TRUE(heard[0].isResponse);
    EXPECT_EQ(heard[0].subCode, 32);
    EXPECT_EQ(heard[1].to, "BankModule");
    EXPECT_EQ(heard[1].key, 53);
    EXPECT_FALSE(heard[1].isResponse);
}

TEST_F(LocalServer, ServerShutDownFiresTheDisconnectedTrigger) {
    ASSERT_TRUE(connect());
    server.reset();
    // Nothing services the server any more; the client has to learn of the loss from its own peer
    // while the clock moves on.
    ASSERT_TRUE(pumpUntil([&] { return fired(common::MainTrigger::state_disconnected); }));
    EXPECT_EQ(c.machine->fired, (std::vector{common::MainTrigger::state_connect_success,
                                             common::MainTrigger::state_disconnected}));
}

TEST_F(LocalServer, OwnDisconnectFiresTheDisconnectedTrigger) {
    ASSERT_TRUE(connect());
    service->Disconnect();
    // Works whether the trigger fires inside Disconnect() or during a later service call, since
    // the condition is tested before the first turn.
    EXPECT_TRUE(pumpUntil([&] { return fired(common::MainTrigger::state_disconnected); }));
}

TEST_F(LocalServer, ARequestMadeBetweenServiceCallsLeavesAtTheEndOfItsFrame) {
    ASSERT_TRUE(connect());
    const protocol::Request click(43, std::nullopt,
                                  std::make_shared<ParameterTable>(ParameterTable{
                                      {0, Value(std::int32_t{1})}, {42, Value("BankModule")}}));
    service->SendMessage(&click);
    service->Flush();  // the end of the frame

    // Frames go on with the hand-driven clock standing still, so no service
    // call falls due; the server still sees the request.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Unlike pumpUntil, this loop leaves the hand-driven clock alone. Update() is called but finds
    // no service due, so a request that arrives can only have left through Flush().
    while (server->requests().empty() && std::chrono::steady_clock::now() < end) {
        service->Update();
        server->service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Taken before the clock is moved on, so an arrival earlier than this point cannot come from
    // the next service call.
    const auto nextServiceCall = std::chrono::steady_clock::now();
    ASSERT_EQ(server->requests().size(), 1u) << "the request waited for the next service call";
    EXPECT_LT(server->requests()[0].arrived, nextServiceCall);
    EXPECT_TRUE(heard.empty()) << "the reply is read only in a service call";

    // Makes the service due again; the peer can now read the reply that has been waiting.
    c.clock->advance(0.501);
    ASSERT_TRUE(pumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0].key, 43);
}

}  // namespace
}  // namespace quorva::main::testing
