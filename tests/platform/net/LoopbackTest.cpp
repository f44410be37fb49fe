/*
 * Runs a real ClientPeer and ServerHost against each other over loopback, on one thread. The
 * fixture starts a server with a fresh key for each test and pins that key in the client's
 * settings; the tests then pump both ends and read what the listeners recorded. Client status
 * changes are expected only from within service(), so a test makes a call and then pumps until its
 * outcome arrives.
 */
#include "platform/net/ClientPeer.h"
#include "platform/net/ServerHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quorva::net {
namespace {

struct ClientLog : PeerListener {
    std::vector<StatusCode> statuses;
    std::vector<std::string> debug;
    std::vector<OperationResponse> responses;
    std::vector<EventData> events;
    // Optional hook that lets a test act from inside a status callback; when empty, the status is
    // only recorded.
    std::function<void(StatusCode)> onStatus;

    void debugReturn(DebugLevel, const std::string& message) override { debug.push_back(message); }
    void onOperationResponse(const OperationResponse& r) override { responses.push_back(r); }
    void onStatusChanged(StatusCode s) override {
        // Recorded before the hook runs, because the hook may destroy the client that is making
        // this call. The log belongs to the fixture and stays valid.
        statuses.push_back(s);
        if (onStatus) {
            onStatus(s);
        }
    }
    void onEvent(const EventData& e) override { events.push_back(e); }
};

struct ServerLog : ServerListener {
    std::vector<std::string> names;
    // The client id is kept with each request so that a test can answer its sender.
    std::vector<std::pair<ClientId, OperationRequest>> requests;
    std::vector<ClientId> gone;

    bool onClientConnected(ClientId, const std::string& name) override {
        names.push_back(name);
        return true;
    }
    void onOperationRequest(ClientId id, const OperationRequest& r) override {
        requests.emplace_back(id, r);
    }
    void onClientDisconnected(ClientId id) override { gone.push_back(id); }
};

// Holds one server, at most one client and the logs of both. Tests may reset either end, or change
// settings before makeClient, to set up a failure.
class Loopback : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        server = ServerHost::create(serverLog, *KeyPair::generate(), {}, error);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use server
        // without checking it.
        ASSERT_TRUE(server) << error;
        settings.serverKey = server->key().publicHex();
        // Short enough for a lost server to be noticed well within the five seconds that pumpUntil
        // allows.
        settings.timeoutMs = 500;
    }

    std::unique_ptr<ClientPeer> makeClient() {
        auto peer = std::make_unique<ClientPeer>(clientLog, settings);
        // About five pings fit into the 500 ms timeout, so a silent server is noticed even when
        // the test sends nothing.
        peer->setPingInterval(100);
        return peer;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(server->port()); }

    // Services both ends until pred holds; false after a few seconds.
    bool pumpUntil(const std::function<bool()>& pred) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // Either end may be missing: some tests destroy the server, and a callback may drop
            // the client between two rounds.
            if (client) {
                client->service();
            }
            if (server) {
                server->service();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Replaces any earlier client, then requires Connected to be the only status recorded, so a
    // test that connects again must clear the statuses first. The last wait is needed because the
    // client can report Connected before the server lists it. A failed step skips the later ones.
    bool connectClient() {
        client = makeClient();
        return client->connect(address(), "QuorvaGame") &&
               pumpUntil([&] { return !clientLog.statuses.empty(); }) &&
               clientLog.statuses == std::vector{StatusCode::Connected} &&
               pumpUntil([&] { return !server->clients().empty(); });
    }

    // The logs are declared before the two ends, so they are destroyed after them and no listener
    // goes away before its user.
    ServerLog serverLog;
    ClientLog clientLog;
    PeerSettings settings;
    std::unique_ptr<ServerHost> server;
    std::unique_ptr<ClientPeer> client;
};

TEST_F(Loopback, ConnectsOverTheSealedChannelAndExchangesMessages) {
    ASSERT_TRUE(connectClient());
    EXPECT_EQ(serverLog.names, std::vector<std::string>{"QuorvaGame"});

    ParameterTable params{{0, Value(std::int32_t{1})},
                          {42, Value("MainModule")},
                          {34, Value(R"({"UserName":"ann"})")}};
    ASSERT_TRUE(client->sendOperationRequest(30, params, true));
    ASSERT_TRUE(pumpUntil([&] { return !serverLog.requests.empty(); }));
    EXPECT_EQ(serverLog.requests[0].second, (OperationRequest{30, params}));

    auto id = serverLog.requests[0].first;
    OperationResponse reply;
    reply.code = 30;
    reply.returnCode = -2;
    reply.debugMessage = "no";
    // A new response or event already has a parameter table, so entries can be set without
    // allocating one.
    reply.parameters->set(42, Value("MainModule"));
    EventData event;
    event.code = 212;
    event.parameters->set(73, Value("{}"));
    ASSERT_TRUE(server->sendResponse(id, reply));
    ASSERT_TRUE(server->sendEvent(id, event));
    // Waits for the event alone. The reply was sent first, so it must be there already, and the
    // next check fails if the order was not kept.
    ASSERT_TRUE(pumpUntil([&] { return !clientLog.events.empty(); }));
    ASSERT_EQ(clientLog.responses.size(), 1u);
    EXPECT_EQ(clientLog.responses[0], reply);
    EXPECT_EQ(clientLog.events[0], event);
    EXPECT_EQ(clientLog.statuses, std::vector{StatusCode::Connected});
}

TEST_F(Loopback, ClientDisconnectIsReportedOnBothSides) {
    ASSERT_TRUE(connectClient());
    client->disconnect();
    // disconnect() itself reports nothing; the status comes with the pumping below.
    EXPECT_EQ(clientLog.statuses.size(), 1u) << "nothing outside service()";
    ASSERT_TRUE(pumpUntil([&] { return clientLog.statuses.size() == 2; }));
    EXPECT_EQ(clientLog.statuses.back(), StatusCode::Disconnected);
    ASSERT_TRUE(pumpUntil([&] { return !serverLog.gone.empty(); }));
    EXPECT_FALSE(client->sendOperationRequest(1, {}));
}

TEST_F(Loopback, ServerDisconnectCarriesItsReason) {
    const std::pair<DisconnectReason, StatusCode> rows[] = {
        {DisconnectReason::ByServer, StatusCode::DisconnectedByServer},
        {DisconnectReason::UserLimit, StatusCode::DisconnectedByServerUserLimit},
        {DisconnectReason::Logic, StatusCode::DisconnectedByServerLogic},
    };
    for (auto [reason, status] : rows) {
        SCOPED_TRACE(statusName(status));
        // connectClient accepts only a single Connected, so the previous round's statuses have to
        // go first.
        clientLog.statuses.clear();
        ASSERT_TRUE(connectClient());
        server->disconnect(server->clients().front(), reason);
        ASSERT_TRUE(pumpUntil([&] { return clientLog.statuses.size() == 2; }));
        EXPECT_EQ(clientLog.statuses.back(), status);
        // Waits for the old entry to disappear, so that clients().front() is the new client in the
        // next round.
        ASSERT_TRUE(pumpUntil([&] { return server->clients().empty(); }));
    }
}

TEST_F(Loopback, ServerGoneTimesOut) {
    ASSERT_TRUE(connectClient());
    // Destroys the host without a disconnect call. The client is expected to find out by its
    // timeout, not by a reason from the server.
    server.reset();
    ASSERT_TRUE(pumpUntil([&] { return clientLog.statuses.size() == 2; }));
    EXPECT_EQ(clientLog.statuses.back(), StatusCode::TimedOut);
}

TEST_F(Loopback, NobodyListeningFailsToConnect) {
    // Read before the server goes away. Its port has just been released, so nothing should be
    // listening there.
    auto port = server->port();
    server.reset();
    client = makeClient();
    // The arguments are well formed, so connect succeeds and the failure only arrives through
    // service().
    ASSERT_TRUE(client->connect("127.0.0.1:" + std::to_string(port), "QuorvaGame"));
    ASSERT_TRUE(pumpUntil([&] { return !clientLog.statuses.empty(); }));
    EXPECT_EQ(clientLog.statuses, std::vector{StatusCode::ConnectFailed});
}

TEST_F(Loopback, AServerWithAnotherKeyIsRefused) {
    // Pins a key unrelated to the running server's. The client must report the failed encryption
    // first, then the failed connection, and never Connected.
    settings.serverKey = KeyPair::generate()->publicHex();
    client = makeClient();
    ASSERT_TRUE(client->connect(address(), "QuorvaGame"));
    ASSERT_TRUE(pumpUntil([&] { return clientLog.statuses.size() == 2; }));
    EXPECT_EQ(clientLog.statuses,
              (std::vector{StatusCode::EncryptionFailed, StatusCode::ConnectFailed}));
    EXPECT_TRUE(serverLog.requests.empty());
}

TEST_F(Loopback, BadConnectArgumentsFailInTheNextService) {
    struct Row {
        const char* address;
        const char* key;
        std::vector<StatusCode> statuses;
    };
    // A null key keeps the fixture's valid one, so the first three rows fail by address alone: no
    // port, port zero, and 70000, which is above the 65535 limit. The last row has a usable
    // address but an unreadable key, which adds a security status before ConnectFailed.
    const Row rows[] = {
        {"127.0.0.1", nullptr, {StatusCode::ConnectFailed}},
        {"127.0.0.1:0", nullptr, {StatusCode::ConnectFailed}},
        {"127.0.0.1:70000", nullptr, {StatusCode::ConnectFailed}},
        {"127.0.0.1:5055",
         "not hex",
         {StatusCode::SecurityExceptionOnConnect, StatusCode::ConnectFailed}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        clientLog.statuses.clear();
        auto s = settings;
        if (row.key) {
            s.serverKey = row.key;
        }
        ClientPeer peer(clientLog, s);
        EXPECT_FALSE(peer.connect(row.address, "QuorvaGame"));
        EXPECT_TRUE(clientLog.statuses.empty());
        // A single call must deliver all the statuses that the failed connect left pending.
        peer.service();
        EXPECT_EQ(clientLog.statuses, row.statuses);
    }
}

TEST_F(Loopback, WithoutAPinOnlyALoopbackHostGetsTheDevelopmentKey) {
    struct Row {
        const char* address;
        bool refused;  // before anything is sent
    };
    const Row rows[] = {
        {"203.0.113.7:5055", true},
        {"example.test:5055", true},
        {"localhost:5055", false},
        {"127.0.0.1:5055", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        clientLog.statuses.clear();
        clientLog.debug.clear();
        // Default settings hold no server key, so the host in the address decides whether connect
        // goes ahead.
        ClientPeer peer(clientLog, PeerSettings{});
        EXPECT_EQ(peer.connect(row.address, "QuorvaGame"), !row.refused);
        peer.service();
        if (row.refused) {
            EXPECT_EQ(clientLog.statuses, (std::vector{StatusCode::SecurityExceptionOnConnect,
                                                       StatusCode::ConnectFailed}));
            ASSERT_FALSE(clientLog.debug.empty());
            EXPECT_NE(clientLog.debug[0].find("no server key is pinned"), std::string::npos);
        }
    }
    // The development key is the one pinned: a server holding another is refused.
    clientLog.statuses.clear();
    // Without a pin the client uses the development key, while the fixture's server holds a
    // generated one, so the handshake must fail.
    settings.serverKey.clear();
    client = makeClient();
    ASSERT_TRUE(client->connect(address(), "QuorvaGame"));
    ASSERT_TRUE(pumpUntil([&] { return clientLog.statuses.size() == 2; }));
    EXPECT_EQ(clientLog.statuses.front(), StatusCode::EncryptionFailed);
}

TEST_F(Loopback, RequestsBeforeTheChannelIsReadyAreRefused) {
    client = makeClient();
    EXPECT_FALSE(client->sendOperationRequest(1, {}));
    ASSERT_TRUE(client->connect(address(), "QuorvaGame"));
    // connect has only started: nothing has been pumped, so there is no channel yet.
    EXPECT_FALSE(client->sendOperationRequest(1, {}));
    ASSERT_TRUE(pumpUntil([&] { return !clientLog.statuses.empty(); }));
    // One message for each refused request; connecting adds none.
    EXPECT_EQ(clientLog.debug.size(), 2u);
    // The result is not checked. The pump only gives the server time to see the client before the
    // check that neither request arrived.
    pumpUntil([&] { return !server->clients().empty(); });
    EXPECT_TRUE(serverLog.requests.empty());
}

TEST_F(Loopback, AListenerMayDropThePeerInsideACallback) {
    // Destroys the peer while its own service() is still on the stack, so service() must not touch
    // its members after such a callback returns.
    clientLog.onStatus = [&](StatusCode) { client.reset(); };
    client = makeClient();
    ASSERT_TRUE(client->connect(address(), "QuorvaGame"));
    ASSERT_TRUE(pumpUntil([&] { return !client; }));
    EXPECT_EQ(clientLog.statuses, std::vector{StatusCode::Connected});
}

}  // namespace
}  // namespace quorva::net
