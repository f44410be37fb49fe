/*
 * Plays small JSON scenarios on a server inside the test process and checks what connected clients
 * receive, in what order, and what the server records. A client gathers replies, events and
 * statuses into lists; the test sends a request, then services both ends in turn until a condition
 * on those lists holds or five seconds pass. Indices into the lists count from the start of the
 * connection, so a test waits for the connect status, and where it matters for the greeting event,
 * before it sends anything.
 */
#include "tools/devserver/game/GameServer.h"

#include "platform/log/Log.h"
#include "platform/net/ClientPeer.h"
#include "platform/net/Codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace quorva::devserver {
namespace {

using namespace quorva::net;

// Copies each report into a list of its kind in arrival order. The lists are never cleared, so an
// index names the same message for the whole test; the order between two lists is not kept.
struct Client : PeerListener {
    std::vector<StatusCode> statuses;
    std::vector<OperationResponse> responses;
    std::vector<EventData> events;

    void debugReturn(DebugLevel, const std::string&) override {}
    void onOperationResponse(const OperationResponse& r) override { responses.push_back(r); }
    void onStatusChanged(StatusCode s) override { statuses.push_back(s); }
    void onEvent(const EventData& e) override { events.push_back(e); }
};

// Operation 43 lists its delayed event before the undelayed one, so arrival order shows that the
// delay counts and not the place in the list. Operation 103 has two events 173 with opposite
// conditions on operation 100, so one of them fits whether or not the player bet; at 150 ms they
// fall inside the 250 ms round.
const char* kScenario = R"({
    "application": "QuorvaGame",
    "onConnect": [{"event": 1, "parameters": {"46": "welcome"}}],
    "operations": {
        "43": {"returnCode": 0, "parameters": {"0": {"request": 0}, "42": {"request": 42},
                                               "45": {"json": [{"Code": 3}]}},
               "events": [{"event": 53, "delayMs": 50, "parameters": {"46": "later"}},
                          {"event": 52, "parameters": {"42": {"request": 42}}}]},
        "31": {"returnCode": 0, "disconnect": "logic"},
        "103": {"events": [{"event": 165, "delayMs": 0},
                           {"event": 173, "delayMs": 150, "ifRequested": 100, "parameters": {"46": "own"}},
                           {"event": 173, "delayMs": 150, "unlessRequested": 100}],
                "repeat": {"everyMs": 250, "until": 65}},
        "100": {"events": [{"event": 160, "parameters": {"103": {"requestJson": {"key": 103,
                    "set": {"Amount": 700, "UserKey": "me"}}}, "104": {"requestJson": {"key": 9}}}}]},
        "65": {"returnCode": 0},
        "66": {"parameters": {"46": "0"},
               "parts": [{"delayMs": 30, "parameters": {"0": {"request": 0}, "46": "0"}},
                         {"returnCode": 2, "parameters": {"46": "1"}}]}
    },
    "otherwise": {"returnCode": -1, "debugMessage": "not in the scenario"}
})";

class LocalGameServer : public ::testing::Test {
  protected:
    // A fatal check here keeps the test body from running, so the tests use server without testing
    // it for null.
    void SetUp() override {
        std::string error;
        auto scenario = Scenario::parse(kScenario, error);
        ASSERT_TRUE(scenario) << error;
        server = GameServer::start(std::move(*scenario), {}, error);
        ASSERT_TRUE(server) << error;
    }

    // Asks the condition before servicing, so one that already holds returns true at once. The
    // loop uses peer unchecked, so connect() must have made it. The time limit turns a message
    // that never comes into a failed check instead of a hang.
    bool pumpUntil(const std::function<bool()>& pred) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            peer->service();
            server->service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Connects with the default settings: the pinned key is the local server's.
    bool connect(const std::string& application = "QuorvaGame") {
        peer = std::make_unique<ClientPeer>(client);
        // The peer's connect() only starts the attempt; its outcome arrives later as the first
        // status. That status stays in the list, so a later disconnect is statuses[1].
        return peer->connect(server->address(), application) &&
               pumpUntil([&] { return !client.statuses.empty(); }) &&
               client.statuses.front() == StatusCode::Connected;
    }

    // Declared before the peer built over it: members are destroyed in reverse order, so the
    // listener outlives the peer that reports to it.
    Client client;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<ClientPeer> peer;
};

TEST_F(LocalGameServer, AnswersAsTheScenarioSaysAndRecordsRequests) {
    EXPECT_EQ(server->publicKey(), kLocalServerKey);
    ASSERT_TRUE(connect());
    // The greeting has to be in before the first request, so that it holds index 0 and the events
    // of operation 43 come at 1 and 2.
    ASSERT_TRUE(pumpUntil([&] { return client.events.size() == 1; }));
    EXPECT_EQ(client.events[0].parameters->text(46), "welcome");

    ParameterTable config{{0, Value(std::int32_t{1})}, {42, Value("MainModule")}};
    peer->sendOperationRequest(43, config);
    peer->sendOperationRequest(99, {{0, Value(std::uint8_t{1})}});
    // The third event is the one held back 50 ms. Both replies are expected by then, so they are
    // counted without a wait of their own.
    ASSERT_TRUE(pumpUntil([&] { return client.events.size() == 3; }));
    ASSERT_EQ(client.responses.size(), 2u);

    const auto& reply = client.responses[0];
    EXPECT_EQ(reply.code, 43);
    EXPECT_EQ(reply.returnCode, 0);
    EXPECT_EQ(reply.debugMessage, std::nullopt);
    // The echoed values keep the type they were sent with, and the json form arrives as compact
    // text, without the space the scenario has after "Code":.
    EXPECT_EQ(*reply.parameters, (ParameterTable{{0, Value(std::int32_t{1})},
                                                 {42, Value("MainModule")},
                                                 {45, Value(R"([{"Code":3}])")}}));
    EXPECT_EQ(client.responses[1].code, 99);
    EXPECT_EQ(client.responses[1].returnCode, -1);
    EXPECT_EQ(client.responses[1].debugMessage, "not in the scenario");

    EXPECT_EQ(client.events[1].code, 52) << "the undelayed event comes first";
    EXPECT_EQ(client.events[1].parameters->text(42), "MainModule");
    EXPECT_EQ(client.events[2].code, 53);

    ASSERT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(server->requests()[0].request(), (OperationRequest{43, config}));
    EXPECT_EQ(server->requests()[1].code(), 99);
}

TEST_F(LocalGameServer, DisconnectsAfterAReplyWhenTheScenarioSaysSo) {
    ASSERT_TRUE(connect());
    peer->sendOperationRequest(31, {});
    // Status 0 is the connect and status 1 the disconnect. The reply must be there by then, as the
    // next check does not wait for it.
    ASSERT_TRUE(pumpUntil([&] { return client.statuses.size() == 2; }));
    ASSERT_EQ(client.responses.size(), 1u) << "the reply arrives before the disconnect";
    EXPECT_EQ(client.statuses[1], StatusCode::DisconnectedByServerLogic);
}

TEST_F(LocalGameServer, SendsTheFurtherPartsOfAReplyInOrderAfterTheirDelays) {
    ASSERT_TRUE(connect());
    peer->sendOperationRequest(66, {{0, Value(std::int32_t{5})}});
    // One request brings three replies: the first at once, a part after 30 ms that echoes the
    // request's 5, and a last part with return code 2. The request is still recorded once.
    ASSERT_TRUE(pumpUntil([&] { return client.responses.size() == 3; }));
    const auto& r = client.responses;
    EXPECT_EQ(r[0].parameters->text(46), "0");
    EXPECT_EQ(r[1].parameters->text(0), "5") << "a part may echo the request";
    EXPECT_EQ(r[2].returnCode, 2);
    EXPECT_EQ(r[2].parameters->text(46), "1");
    for (const auto& part : r) {
        EXPECT_EQ(part.code, 66);
    }
    EXPECT_EQ(server->requests().size(), 1u);
}

// A room's game round runs again until the client leaves; a round's result
// carries the player's line only in rounds where the player bet; a bet's
// event is the request's own payload with the server's fields set.
TEST_F(LocalGameServer, ARepeatingRoundAndAnEventBuiltFromTheRequest) {
    ASSERT_TRUE(connect());
    const auto count = [&](std::uint8_t code) {
        return std::count_if(client.events.begin(), client.events.end(),
                             [code](const EventData& e) { return e.code == code; });
    };
    peer->sendOperationRequest(103, {});
    ASSERT_TRUE(pumpUntil([&] { return count(165) == 1; }));
    // The bet goes out just after round one opens, before its result at 150 ms. For that result to
    // be "own", the condition must be read when the event falls due, not when the round begins.
    peer->sendOperationRequest(100, {{103, Value(R"({"BetOn":7,"Percent":30,"Amount":0})")}});
    // The third opening comes about 500 ms in, after the results of rounds one and two at about
    // 150 and 400 ms.
    ASSERT_TRUE(pumpUntil([&] { return count(165) == 3; }));
    peer->sendOperationRequest(65, {});
    // Operations 103, 100 and 65 give one reply each, even where the plan names no returnCode.
    ASSERT_TRUE(pumpUntil([&] { return client.responses.size() == 3; }));
    const auto stopped = count(165);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    // A timed pump whose result is not needed: 600 ms is longer than two 250 ms rounds, so a round
    // still running would raise the count.
    pumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(count(165), stopped) << "leaving ends the rounds";

    std::vector<std::string> results;
    for (const auto& e : client.events) {
        if (e.code == 160) {
            // BetOn and Percent stay as sent, Amount 0 is replaced by 700 and UserKey is added;
            // members come out in alphabetical order.
            EXPECT_EQ(e.parameters->text(103),
                      R"({"Amount":700,"BetOn":7,"Percent":30,"UserKey":"me"})");
            EXPECT_FALSE(e.parameters->contains(104)) << "a missing payload leaves the value out";
        }
        if (e.code == 173) {
            results.push_back(e.parameters->contains(46) ? "own" : "others");
        }
    }
    // Rounds one and two are what matters, hence the lower bound: the bet counts for the first and
    // no longer for the second.
    ASSERT_GE(results.size(), 2u);
    EXPECT_EQ(results[0], "own");
    EXPECT_EQ(results[1], "others");
}

TEST_F(LocalGameServer, RefusesAnotherApplication) {
    // The connection itself succeeds, so connect() is true; the application name is refused
    // afterwards by a disconnect.
    ASSERT_TRUE(connect("OtherGame"));
    ASSERT_TRUE(pumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.statuses[1], StatusCode::DisconnectedByServerLogic);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(LocalGameServer, PushesEventsAndDisconnectsOnDemand) {
    ASSERT_TRUE(connect());
    // The client may see Connected before the server lists it, so the test waits for the id it
    // needs.
    ASSERT_TRUE(pumpUntil([&] { return server->clients().size() == 1; }));
    auto id = server->clients().front();
    EventData event;
    event.code = 212;
    event.parameters->set(73, Value("{}"));
    ASSERT_TRUE(server->pushEvent(id, event));
    // Called straight after the push: the event must still arrive ahead of the disconnect.
    server->disconnect(id);
    ASSERT_TRUE(pumpUntil([&] { return client.statuses.size() == 2; }));
    EXPECT_EQ(client.events.back(), event);
    EXPECT_EQ(client.statuses[1], StatusCode::DisconnectedByServer);
}

// Needs two peers where the fixture has one, so it builds its own server and pump. Event 89 goes
// to both clients, event 53 to the sender alone.
TEST(LocalGameServerBroadcast, ABroadcastEventReachesEveryConnectedClient) {
    std::string error;
    auto scenario = Scenario::parse(R"({"operations": {"76": {"returnCode": 0,
        "events": [{"event": 89, "broadcast": true, "parameters": {"73": {"request": 73}}},
                   {"event": 53, "parameters": {"46": "to the sender"}}]}}})",
                                    error);
    ASSERT_TRUE(scenario) << error;
    auto server = GameServer::start(std::move(*scenario), {}, error);
    ASSERT_TRUE(server) << error;
    Client sender;
    Client other;
    ClientPeer senderPeer(sender);
    ClientPeer otherPeer(other);
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            senderPeer.service();
            otherPeer.service();
            server->service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(senderPeer.connect(server->address(), "QuorvaGame"));
    ASSERT_TRUE(otherPeer.connect(server->address(), "QuorvaGame"));
    // Both must be connected before the request, or the broadcast could go out with one receiver
    // missing.
    ASSERT_TRUE(pumpUntil([&] { return !sender.statuses.empty() && !other.statuses.empty(); }));
    senderPeer.sendOperationRequest(76, {{73, Value(R"({"Text":"hi"})")}});
    ASSERT_TRUE(pumpUntil([&] { return sender.events.size() == 2 && other.events.size() == 1; }));
    EXPECT_EQ(other.events[0].code, 89);
    EXPECT_EQ(other.events[0].parameters->text(73), R"({"Text":"hi"})");
    EXPECT_EQ(sender.events[0], other.events[0]);
    EXPECT_EQ(sender.events[1].code, 53);
    int turns = 0;
    // The condition counts its own calls and first holds at the 51st, which gives a stray event 50
    // more turns of at least 1 ms each.
    pumpUntil([&] { return ++turns > 50; });  // nothing more arrives
    EXPECT_EQ(other.events.size(), 1U);
}

// A reply or event the transport refuses (a text over its cap) is not lost
// without a word: the log names its code and its size on the wire.
TEST_F(LocalGameServer, LogsEveryMessageTheTransportRefusesWithItsCodeAndSize) {
    std::vector<std::string> warnings;
    log::setSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) {
            warnings.emplace_back(line);
        }
    });
    const std::size_t big = Limits::kMaxTextBytes + 1;
    std::string error;
    auto scenario = Scenario::parse(R"({"operations": {"44": {"returnCode": 0,
        "parameters": {"46": "${big}"}}, "45": {"returnCode": 0}}})",
                                    error);
    ASSERT_TRUE(scenario) << error;
    // Replaces the server from SetUp(). This has to come before connect(), which takes the address
    // from server.
    server = GameServer::start(std::move(*scenario), {}, error);
    ASSERT_TRUE(server) << error;
    server->setVariable("big", std::string(big, 'x'));
    ASSERT_TRUE(connect());
    ASSERT_TRUE(pumpUntil([&] { return server->clients().size() == 1; }));
    peer->sendOperationRequest(44, {});
    // Sent after 44, so once its reply is in, an earlier reply to 44 would have been there too.
    peer->sendOperationRequest(45, {});
    ASSERT_TRUE(pumpUntil([&] { return client.responses.size() == 1; }));
    EXPECT_EQ(client.responses[0].code, 45) << "the refused reply never arrives";
    EventData event;
    event.code = 212;
    event.parameters->set(73, Value(std::string(big, 'y')));
    EXPECT_FALSE(server->pushEvent(server->clients().front(), event));
    log::setSink({});
    // Kind, code, return code and null debug text, one parameter: key, tag, length, text.
    const std::string reply = "reply 44 of " + std::to_string(13 + big) + " bytes";
    // Three bytes less than the reply: an event has no two-byte return code and no marker for null
    // debug text.
    const std::string pushed = "event 212 of " + std::to_string(10 + big) + " bytes";
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find(reply), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find(pushed), std::string::npos) << warnings[1];
    for (const auto& line : warnings) {
        EXPECT_NE(line.find("not sent"), std::string::npos) << line;
    }
}

// With a session key each client's login travels with its later requests,
// so one road answers every signed-in player as that player.
TEST(LocalGameServerSession, EachClientsLoginFillsItsLaterReplies) {
    std::string error;
    // Operation 30 carries the login in 34, the session key. In later replies "set" writes
    // constants into the request's JSON, then "fill" writes texts made from the login over them. A
    // fill whose member is empty is skipped, which leaves the constant.
    auto scenario = Scenario::parse(R"({"session": 34, "operations": {
        "30": {"returnCode": 0},
        "103": {"returnCode": 0, "parameters": {"101": {"requestJson": {"key": 101,
            "set": {"UserKey": "local-guest"}, "fillFrom": 34,
            "fill": {"UserName": "{UserName}", "UserKey": "u-{UserName}"}}}}},
        "76": {"returnCode": 0, "parameters": {"73": {"requestJson": {"key": 73,
            "set": {"SenderUserItem": {"UserKey": "local-guest"}}, "fillFrom": 34,
            "fill": {"/SenderUserItem/UserKey": "u-{UserName}",
                     "/SenderUserItem/UserName": "{UserName}"}}}}}}})",
                                    error);
    ASSERT_TRUE(scenario) << error;
    auto server = GameServer::start(std::move(*scenario), {}, error);
    ASSERT_TRUE(server) << error;
    Client ann, guest;
    ClientPeer annPeer(ann), guestPeer(guest);
    ASSERT_TRUE(annPeer.connect(server->address(), "QuorvaGame"));
    ASSERT_TRUE(guestPeer.connect(server->address(), "QuorvaGame"));
    const auto pump = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            annPeer.service();
            guestPeer.service();
            server->service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(pump([&] { return !ann.statuses.empty() && !guest.statuses.empty(); }));
    // One login has a name and the other an empty one, so the same plan shows a fill that applies
    // and one that is skipped.
    annPeer.sendOperationRequest(30, {{34, Value(R"({"UserName":"ann"})")}});
    guestPeer.sendOperationRequest(30, {{34, Value(R"({"UserName":""})")}});
    ASSERT_TRUE(pump([&] { return ann.responses.size() == 1 && guest.responses.size() == 1; }));
    annPeer.sendOperationRequest(103, {{101, Value(R"({"Video":true})")}});
    guestPeer.sendOperationRequest(103, {{101, Value(R"({"Video":false})")}});
    ASSERT_TRUE(pump([&] { return ann.responses.size() == 2 && guest.responses.size() == 2; }));
    // For ann the fill replaces local-guest with u-ann and adds UserName; for the guest the
    // constant stays and no UserName appears.
    EXPECT_EQ(ann.responses[1].parameters->text(101),
              R"({"UserKey":"u-ann","UserName":"ann","Video":true})");
    EXPECT_EQ(guest.responses[1].parameters->text(101),
              R"({"UserKey":"local-guest","Video":false})");
    EXPECT_FALSE(server->requests().back().request().parameters.contains(34))
        << "the record keeps what was sent";
    // A member inside another, named by its pointer: a chat line's sender.
    annPeer.sendOperationRequest(76, {{73, Value(R"({"Text":"hi"})")}});
    guestPeer.sendOperationRequest(76, {{73, Value(R"({"Text":"yo"})")}});
    ASSERT_TRUE(pump([&] { return ann.responses.size() == 3 && guest.responses.size() == 3; }));
    EXPECT_EQ(ann.responses[2].parameters->text(73),
              R"({"SenderUserItem":{"UserKey":"u-ann","UserName":"ann"},"Text":"hi"})");
    EXPECT_EQ(guest.responses[2].parameters->text(73),
              R"({"SenderUserItem":{"UserKey":"local-guest"},"Text":"yo"})");
}

TEST(LocalGameServerStart, FailsWithoutAKeyOrOnATakenPort) {
    std::string error;
    GameServerOptions noKey;
    noKey.keyFile = "/nonexistent/key";
    // An empty object is a valid scenario, so this failure comes from the key file alone.
    EXPECT_FALSE(GameServer::start(*Scenario::parse("{}", error), noKey, error));
    EXPECT_NE(error.find("no server key"), std::string::npos);

    auto first = GameServer::start(*Scenario::parse("{}", error), {}, error);
    ASSERT_TRUE(first) << error;
    GameServerOptions taken;
    // The first server stays alive through the second start, since its hold on the port is what
    // makes the bind fail.
    taken.port = first->port();
    EXPECT_FALSE(GameServer::start(*Scenario::parse("{}", error), taken, error));
    EXPECT_NE(error.find("cannot bind"), std::string::npos);
}

}  // namespace
}  // namespace quorva::devserver
