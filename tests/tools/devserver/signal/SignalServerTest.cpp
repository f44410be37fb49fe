/*
 * Runs a SignalServer over TLS with freshly made certificates and drives it with several
 * SignalPeer clients from one thread. Peers join an address, learn who is already there, and send
 * offers, answers and candidates by numeric id through the server. The tests check what the relay
 * adds and removes, which errors close a connection and which only get a reply, and that trouble
 * with one client leaves the others working. A peer receives only while it is being polled, which
 * some tests use to imitate a client that has stopped reading.
 */
#include "tools/devserver/signal/SignalServer.h"

#include <gtest/gtest.h>

#include "tests/tools/devserver/signal/SignalPeer.h"
#include "tools/devserver/signal/TestCertificates.h"

namespace quorva::devserver {
namespace {

using testing::SignalPeer;
using Json = nlohmann::json;

class SignalServerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(certificates.caPem.empty()); }

    bool start(SignalOptions options = {}) {
        options.certPem = certificates.certPem;
        options.keyPem = certificates.keyPem;
        // Calling start again replaces the server, so one test can run a second phase with other
        // limits and a connection count that starts afresh.
        server = std::make_unique<SignalServer>(options);
        return server->start();
    }
    // The port is asked from the server, so this is valid only after start.
    std::string url() const { return "wss://127.0.0.1:" + std::to_string(server->port()) + "/"; }
    std::unique_ptr<SignalPeer> peer() { return std::make_unique<SignalPeer>(certificates.caPem); }
    // Failures here are not fatal and the peer is returned regardless; check its peers before
    // indexing into them.
    std::unique_ptr<SignalPeer> joined(const std::string& address, const std::string& userKey) {
        auto p = peer();
        EXPECT_TRUE(p->open(url()));
        EXPECT_TRUE(p->join(address, userKey));
        return p;
    }
    bool connectionsDropTo(std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Sleeps without polling any peer, so waiting here does not make an idle client read.
        while (server->connections() != count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return server->connections() == count;
    }

    TestCertificates certificates = makeTestCertificates();
    std::unique_ptr<SignalServer> server;
};

TEST_F(SignalServerTest, PeersMeetExchangeOffersUnderTheirOwnKeysAndLearnWhoLeft) {
    ASSERT_TRUE(start());
    auto singer = joined("qr_1_s", "s");
    EXPECT_TRUE(singer->peers().empty());
    auto viewer = joined("qr_1_s", "v");
    // The list names those who were there first and leaves out the newcomer itself.
    ASSERT_EQ(viewer->peers().size(), 1u);
    EXPECT_EQ(viewer->peers()[0]["id"], singer->id());
    EXPECT_EQ(viewer->peers()[0]["userKey"], "s");

    // The newcomer offers; the relay stamps who sent it, whatever it claims.
    viewer->send({{"type", "offer"}, {"to", singer->id()}, {"sdp", "v=0"}, {"userKey", "s"}});
    // The first message the singer sees is the offer, so the viewer's joining was not announced to
    // it.
    const auto offer = singer->next();
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)["type"], "offer");
    EXPECT_EQ((*offer)["from"], viewer->id());
    EXPECT_EQ((*offer)["userKey"], "v");
    EXPECT_EQ((*offer)["sdp"], "v=0");
    // The target id is used for routing and removed, while "from" is added.
    EXPECT_FALSE(offer->contains("to"));
    singer->send({{"type", "answer"}, {"to", viewer->id()}, {"sdp", "v=1"}});
    singer->send({{"type", "candidate"}, {"to", viewer->id()}, {"candidate", "c"}, {"mid", "0"}});
    // The answer was sent first and must arrive first; the relay keeps the order between two
    // peers.
    const auto answer = viewer->next();
    const auto candidate = viewer->next();
    ASSERT_TRUE(answer && candidate);
    EXPECT_EQ((*answer)["type"], "answer");
    EXPECT_EQ((*candidate)["candidate"], "c");

    // The id has to be saved before reset destroys the peer and with it the connection.
    const int viewerId = viewer->id();
    viewer.reset();
    const auto left = singer->next();
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["type"], "peer-left");
    EXPECT_EQ((*left)["id"], viewerId);
}

TEST_F(SignalServerTest, MalformedInputClosesOnlyThatConnection) {
    ASSERT_TRUE(start());
    auto bystander = joined("qr_1_s", "s");
    struct Case {
        const char* name;
        bool joinFirst;
        std::string text;
    };
    // Rows that join first get past the join rule, so the message itself is what ends the
    // connection. Rows that do not join test input that is refused even from a stranger.
    const Case cases[] = {
        {"not json", false, "{{{"},
        {"json but not an object", false, "[1,2]"},
        {"no type", false, R"({"address":"a"})"},
        {"unknown type", true, R"({"type":"shout"})"},
        {"offer before join", false, R"({"type":"offer","to":1})"},
        {"offer without a target", true, R"({"type":"offer","sdp":"x"})"},
        {"join without an address", false, R"({"type":"join","userKey":"k"})"},
        {"second join", true, R"({"type":"join","address":"qr_2","userKey":"k"})"},
        {"one mebibyte", false, std::string(1024 * 1024, 'x')},
    };
    for (const Case& c : cases) {
        auto bad = peer();
        ASSERT_TRUE(bad->open(url())) << c.name;
        if (c.joinFirst) {
            // Uses another address than the bystander, so these departures put no peer-left
            // messages in its inbox.
            ASSERT_TRUE(bad->join("qr_9", "bad")) << c.name;
        }
        bad->sendText(c.text);
        EXPECT_TRUE(bad->waitClosed()) << c.name;
    }
    // One peer in the list means that the bystander is still registered and no refused client
    // slipped into its address.
    auto viewer = joined("qr_1_s", "v");
    EXPECT_EQ(viewer->peers().size(), 1u);
    viewer->send({{"type", "offer"}, {"to", bystander->id()}, {"sdp", "ok"}});
    const auto offer = bystander->next();
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)["sdp"], "ok");
    EXPECT_FALSE(bystander->closed());
}

TEST_F(SignalServerTest, OffersReachNobodyOutsideTheAddress) {
    ASSERT_TRUE(start());
    auto here = joined("qr_1_a", "a");
    auto there = joined("qr_1_b", "b");
    // Tries a real peer at another address, an id nobody holds, and the sender's own id. All three
    // are answered with an error but, unlike malformed input, leave the connection open.
    for (const int to : {there->id(), 999, here->id()}) {
        here->send({{"type", "offer"}, {"to", to}, {"sdp", "x"}});
        const auto reply = here->next();
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["type"], "error");
    }
    // Proving that nothing arrives always uses up the whole wait, so it is kept far below the
    // default deadline.
    EXPECT_FALSE(there->next(std::chrono::milliseconds(200)));
    EXPECT_FALSE(here->closed());
}

TEST_F(SignalServerTest, FullAddressesAndTooManyAddressesAreRefused) {
    SignalOptions options;
    // With both limits at 2, peers a and b fill "one", and "two" is the second address. A third
    // party in "one" and a first one in "three" must therefore both be refused.
    options.maxPeersPerAddress = 2;
    options.maxAddresses = 2;
    ASSERT_TRUE(start(options));
    auto a = joined("one", "a");
    auto b = joined("one", "b");
    auto c = joined("two", "c");

    for (const char* address : {"one", "three"}) {
        auto late = peer();
        ASSERT_TRUE(late->open(url()));
        // Sends the join by hand because join() would consume the error reply and return only
        // false.
        late->send({{"type", "join"}, {"address", address}, {"userKey", "late"}});
        const auto reply = late->next();
        ASSERT_TRUE(reply) << address;
        EXPECT_EQ((*reply)["type"], "error") << address;
        EXPECT_TRUE(late->waitClosed()) << address;
    }
    // A party leaving makes room again.
    b.reset();
    // Waiting for this message ensures the server has handled b's departure; otherwise d could
    // arrive while the address still counts as full.
    ASSERT_TRUE(a->next());  // peer-left
    auto d = joined("one", "d");
    EXPECT_EQ(d->peers().size(), 1u);
}

TEST_F(SignalServerTest, MessagesUpToTheLimitPassAndLargerOnesEndTheSender) {
    ASSERT_TRUE(start());
    auto singer = joined("qr_1_s", "s");
    auto viewer = joined("qr_1_s", "v");
    Json offer{{"type", "offer"}, {"to", singer->id()}, {"sdp", ""}};
    // Measures the message with an empty sdp, then fills it to exactly 65536 bytes. With a
    // one-digit id the empty form is 32 bytes, leaving room for 65504. The letter a needs no
    // escaping, so each one adds a single byte.
    const std::size_t room = 64 * 1024 - offer.dump().size();
    offer["sdp"] = std::string(room, 'a');
    viewer->send(offer);
    const auto got = singer->next();
    ASSERT_TRUE(got);
    EXPECT_EQ((*got)["sdp"].get<std::string>().size(), room);
    // One byte more, 65537 in all, closes the sender, and the intended receiver is unaffected.
    offer["sdp"] = std::string(room + 1, 'a');
    viewer->send(offer);
    EXPECT_TRUE(viewer->waitClosed());
    EXPECT_FALSE(singer->closed());
}

TEST_F(SignalServerTest, SilentAndNonReadingClientsAreCutOff) {
    SignalOptions options;
    options.idle = std::chrono::milliseconds(300);
    options.maxQueuedBytes = 256 * 1024;
    ASSERT_TRUE(start(options));
    // This peer keeps the default keep-alive of 10 seconds, so it sends nothing within the 300 ms
    // idle limit even though it is polled.
    auto silent = joined("qr_1_s", "quiet");
    EXPECT_TRUE(silent->waitClosed(std::chrono::seconds(3)));
    // A quiet call whose client pings stays.
    SignalPeer pinging(certificates.caPem, std::chrono::milliseconds(100));
    ASSERT_TRUE(pinging.open(url()));
    // Watches for four idle periods while pings go out about three times in each.
    EXPECT_FALSE(pinging.waitClosed(std::chrono::milliseconds(1200)));

    // A long idle limit rules out idleness as the cause, so only the queue limit can cut off the
    // deaf peer.
    options.idle = std::chrono::seconds(30);
    ASSERT_TRUE(start(options));
    auto reader = joined("qr_2", "r");
    auto deaf = joined("qr_2", "deaf");  // never polled again: never reads
    auto talker = joined("qr_2", "t");
    ASSERT_EQ(server->connections(), 3u);
    // At a little over 60000 bytes the message stays under the 64 KiB limit, so the talker is not
    // closed for its size.
    const Json big{{"type", "candidate"}, {"to", deaf->id()}, {"c", std::string(60000, 'c')}};
    // The operating system's socket buffers absorb the first messages; after that the server has
    // to queue, and five of these exceed 256 KiB. Each send polls for 20 ms, so 600 rounds take
    // about 12 seconds, well inside the idle limit.
    for (int i = 0; i < 600 && server->connections() == 3; ++i) {
        talker->send(big);
    }
    EXPECT_TRUE(connectionsDropTo(2));
    // The candidates were addressed to the deaf peer alone, so the reader's first message is the
    // notice of its departure.
    const auto left = reader->next();
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["type"], "peer-left");
    talker->send({{"type", "offer"}, {"to", reader->id()}, {"sdp", "still here"}});
    const auto offer = reader->next();
    ASSERT_TRUE(offer);
    EXPECT_EQ((*offer)["sdp"], "still here");
}

}  // namespace
}  // namespace quorva::devserver

namespace quorva::devserver {
namespace {

TEST_F(SignalServerTest, ClientRefusesPlainRemoteHostsAndUntrustedCertificates) {
    ASSERT_TRUE(start());
    struct Case {
        const char* url;
        bool accepted;  // passes the transport rule and parses
    };
    // connect judges only the URL: plain ws is accepted for loopback but not for a remote host,
    // and a URL without a host fails. The port 1 rows return true although no connection can
    // follow.
    const Case cases[] = {
        {"ws://203.0.113.9:8443/live", false}, {"ftp://127.0.0.1/x", false},     {"wss://", false},
        {"ws://127.0.0.1:1/live", true},       {"wss://127.0.0.1:1/live", true},
    };
    for (const Case& c : cases) {
        videocall::SignalingClient client({certificates.caPem});
        std::string error;
        EXPECT_EQ(client.connect(c.url, &error), c.accepted) << c.url << " " << error;
    }
    // Nobody listens on port 1: the failure comes later, through onClosed.
    SignalPeer lost(certificates.caPem);
    EXPECT_FALSE(lost.open("wss://127.0.0.1:1/live"));
    // Tells a failed connection from a refused URL, which would leave closed() false.
    EXPECT_TRUE(lost.closed());

    // A certificate from another authority is refused.
    SignalPeer stranger(makeTestCertificates().caPem);
    EXPECT_FALSE(stranger.open(url()));
    // The reason must mention tls, so an ordinary connection failure would not pass for a rejected
    // certificate.
    EXPECT_NE(stranger.reason().find("tls"), std::string::npos) << stranger.reason();
}

}  // namespace
}  // namespace quorva::devserver
