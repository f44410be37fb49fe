/*
 * Pins down the service's behaviour with fakes on every side: where replies and events go, which
 * statuses become triggers, how often the peer is run, and what is sent or dropped. Most tests
 * walk a table and build a new Connection for each row, because heard messages, triggers and peers
 * pile up in it. Incoming traffic is played by calling the listener callbacks on the service
 * directly, as the fake peer reports nothing; outgoing traffic is read from the peer's log. Log
 * lines count as behaviour too, so the collector is usually opened just before the call under
 * test.
 */
#include "main/connection/QuorvaServerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

#include "platform/net/Message.h"
#include "protocol/shared/Request.h"
#include "tests/main/connection/ConnectionFixture.h"

namespace quorva::main::testing {
namespace {

using net::ParameterTable;
using net::Value;

// The response comes with a parameter table already allocated, so the given table is moved into it
// instead of replacing the pointer. Taking the table by value lets callers pass the same row's
// table without losing it.
net::OperationResponse reply(std::uint8_t code, ParameterTable table, std::int16_t returnCode = 0) {
    net::OperationResponse r;
    r.code = code;
    r.returnCode = returnCode;
    r.debugMessage = "dbg";
    *r.parameters = std::move(table);
    return r;
}

net::EventData event(std::uint8_t code, ParameterTable table) {
    net::EventData e;
    e.code = code;
    *e.parameters = std::move(table);
    return e;
}

// Main, the room list, the bank, a room by text id and one by number.
struct Routed : Connection {
    std::vector<Delivery> heard;
    // Made before the constructor body registers any context. Routing still finds them, because
    // the registry is shared and is asked when a message arrives.
    std::shared_ptr<QuorvaServerService> service = make();

    Routed() {
        record(*main, "main", heard, {43, 52});
        // These six ids are the only registered ones. Rows that use "gone" or "UsersModule" depend
        // on those having no context.
        for (const char* id :
             {"MainModule", "RoomListModule", "BankModule", "RegisterModule", "r42", "777"}) {
            record(add(id).Dispatcher(), id, heard, {43, 52});
        }
    }
};

// Key 42 is preferred to key 64, and an empty key 64 is passed over in favour of key 41. Without
// such a key the kind in key 0 decides: 1 or no kind goes to main, anything else names a context.
// On main the reply has no sub-code, while on the module route key 0 becomes the sub-code.
TEST(ServerRouting, RepliesReachTheContextTheirKeysName) {
    struct Row {
        const char* name;
        ParameterTable parameters;
        // Return code 4 sends a module-route reply to the room list and writes "RoomListModule"
        // into key 42. It stays put when key 42 names the main context or a plain module that is
        // registered, and on the main route.
        std::int16_t returnCode;
        std::optional<Delivery> expected;  // none: dropped
    };
    // Two rows traced: key 42 "BankModule" with key 64 "r42" and kind 32 goes to the bank with
    // sub-code 32, because key 42 wins. Key 64 "r42" with kind 5 reaches r42 when the return code
    // is 0; with return code 4 it reaches the room list instead, still with sub-code 5 but now
    // with key 42 filled in.
    const Row rows[] = {
        {"kind 1 alone takes the main route",
         {{0, Value(std::int32_t{1})}},
         0,
         Delivery{"main", 43, true, std::nullopt, std::nullopt, 0}},
        {"kind 1 as a byte",
         {{0, Value(std::uint8_t{1})}},
         0,
         Delivery{"main", 43, true, std::nullopt, std::nullopt, 0}},
        {"no routing key",
         {{46, Value("x")}},
         0,
         Delivery{"main", 43, true, std::nullopt, std::nullopt, 0}},
        {"id \"1\" in key 42",
         {{42, Value("1")}, {0, Value(std::int32_t{5})}},
         0,
         Delivery{"main", 43, true, std::nullopt, "1", 0}},
        {"key 42 before key 64",
         {{42, Value("BankModule")}, {64, Value("r42")}, {0, Value(std::int32_t{32})}},
         0,
         Delivery{"BankModule", 43, true, 32, "BankModule", 0}},
        {"room id with kind 5",
         {{64, Value("r42")}, {0, Value(std::int32_t{5})}},
         0,
         Delivery{"r42", 43, true, 5, std::nullopt, 0}},
        {"numeric room id",
         {{64, Value(std::int32_t{777})}},
         0,
         Delivery{"777", 43, true, std::nullopt, std::nullopt, 0}},
        {"an echoed empty room id counts as absent",
         {{64, Value("")}, {41, Value("RoomListModule")}, {0, Value(std::int32_t{31})}},
         0,
         Delivery{"RoomListModule", 43, true, 31, std::nullopt, 0}},
        {"reply module key 41",
         {{41, Value("BankModule")}},
         0,
         Delivery{"BankModule", 43, true, std::nullopt, std::nullopt, 0}},
        {"main context by name takes the module route",
         {{42, Value("MainModule")}},
         0,
         Delivery{"MainModule", 43, true, std::nullopt, "MainModule", 0}},
        {"return code 4 on the module route goes to the room list",
         {{64, Value("r42")}, {0, Value(std::int32_t{5})}},
         4,
         Delivery{"RoomListModule", 43, true, 5, "RoomListModule", 4}},
        {"return code 4 addressed to the main context stays there",
         {{42, Value("MainModule")}, {0, Value(std::int32_t{1})}},
         4,
         Delivery{"MainModule", 43, true, 1, "MainModule", 4}},
        {"return code 4 addressed to a live plain module stays there",
         {{42, Value("RegisterModule")}, {0, Value(std::int32_t{1})}},
         4,
         Delivery{"RegisterModule", 43, true, 1, "RegisterModule", 4}},
        {"return code 4 addressed to a plain module not loaded goes to the room list",
         {{42, Value("UsersModule")}, {0, Value(std::int32_t{1})}},
         4,
         Delivery{"RoomListModule", 43, true, 1, "RoomListModule", 4}},
        {"return code 4 on the main route stays",
         {{46, Value("x")}},
         4,
         Delivery{"main", 43, true, std::nullopt, std::nullopt, 4}},
        {"kind other than 1 names a context", {{0, Value(std::int32_t{32})}}, 0, std::nullopt},
        {"unregistered room", {{64, Value("gone")}, {0, Value(std::int32_t{5})}}, 0, std::nullopt},
    };
    for (const auto& row : rows) {
        // Built anew for each row, so heard holds the deliveries of one reply.
        Routed c;
        c.service->onOperationResponse(reply(43, row.parameters, row.returnCode));
        if (!row.expected) {
            // Main and all six contexts are recorded, so an empty list means the reply was dropped
            // and not merely sent elsewhere.
            EXPECT_TRUE(c.heard.empty()) << row.name;
            continue;
        }
        // Exactly one delivery: this catches a reply sent on two routes, and keeps the index below
        // valid.
        ASSERT_EQ(c.heard.size(), 1u) << row.name;
        const auto& got = c.heard[0];
        const auto& want = *row.expected;
        EXPECT_EQ(got.to, want.to) << row.name;
        EXPECT_TRUE(got.isResponse) << row.name;
        EXPECT_EQ(got.subCode, want.subCode) << row.name;
        // Tells a rewritten key 42 from the one the server sent.
        EXPECT_EQ(got.key42, want.key42) << row.name;
        EXPECT_EQ(got.returnCode, want.returnCode) << row.name;
    }
}

TEST(ServerRouting, ReturnCodeFourWithoutARoomListIsDropped) {
    Connection c;
    std::vector<Delivery> heard;
    record(*c.main, "main", heard, {43});
    // The room is registered and named by the reply, so this shows that return code 4 does not
    // fall back to the addressed room when there is no room list to take it.
    record(c.add("r42").Dispatcher(), "r42", heard, {43});
    auto service = c.make();
    service->onOperationResponse(reply(43, {{64, Value("r42")}}, 4));
    EXPECT_TRUE(heard.empty());
}

// Events differ from replies in two ways here: on the main route they keep the kind as sub-code,
// so key 0 with 1 arrives as sub-code 1 where a reply has none, and an event for an unknown
// context leaves no loadContext line in the log.
TEST(ServerRouting, EventsTakeTheSameRoutesWithoutRewriteAndUnknownOnesVanishSilently) {
    struct Row {
        const char* name;
        ParameterTable parameters;
        std::optional<Delivery> expected;
    };
    const Row rows[] = {
        {"main route keeps the kind as sub-code",
         {{0, Value(std::int32_t{1})}},
         Delivery{"main", 52, false, 1, std::nullopt, 0}},
        {"no key", {}, Delivery{"main", 52, false, std::nullopt, std::nullopt, 0}},
        {"to a room",
         {{64, Value("r42")}, {0, Value(std::int32_t{4})}},
         Delivery{"r42", 52, false, 4, std::nullopt, 0}},
        {"to a module",
         {{42, Value("BankModule")}},
         Delivery{"BankModule", 52, false, std::nullopt, "BankModule", 0}},
        {"unknown context", {{64, Value("gone")}, {0, Value(std::int32_t{4})}}, std::nullopt},
    };
    for (const auto& row : rows) {
        Routed c;
        LogLines logged;
        c.service->onEvent(event(52, row.parameters));
        if (!row.expected) {
            EXPECT_TRUE(c.heard.empty()) << row.name;
            // An unknown context in a reply writes such a line; for an event the drop has to stay
            // silent.
            EXPECT_FALSE(logged.contains("loadContext")) << row.name;
            continue;
        }
        ASSERT_EQ(c.heard.size(), 1u) << row.name;
        EXPECT_EQ(c.heard[0].to, row.expected->to) << row.name;
        EXPECT_FALSE(c.heard[0].isResponse) << row.name;
        EXPECT_EQ(c.heard[0].subCode, row.expected->subCode) << row.name;
        EXPECT_EQ(c.heard[0].key42, row.expected->key42) << row.name;
    }
}

// How many lines appear depends on the module list. A sub-code that is absent or not listed gives
// one line, a listed room module gives two, and a listed plain module gives a third.
TEST(ServerRouting, AReplyForAnUnregisteredContextIsLoggedByWhatTheModuleListKnows) {
    struct Row {
        const char* name;
        ParameterTable parameters;
        std::vector<std::string> lines;
    };
    // Ends in a space. With no sub-code nothing is printed after it, so two spaces stand before
    // "contextId" in the first row. The third line of a plain module begins differently and is
    // therefore written out in full.
    const std::string first = "++++++++-loadContext: moduleCode: ";
    // The last row sends its sub-code as the text "296". It is read as a number and cut to its low
    // byte: 296 - 256 = 40, which is the code of the shop entry below.
    const Row rows[] = {
        {"no sub-code", {{64, Value("gone")}}, {first + " contextId:: gone"}},
        {"code the list lacks",
         {{64, Value("gone")}, {0, Value(std::int32_t{9})}},
         {first + "9 contextId:: gone"}},
        {"room module",
         {{64, Value("gone")}, {0, Value(std::int32_t{5})}},
         {first + "5 contextId:: gone", first + "5 contextId:: gone 1 ModuleType.Module::Module"}},
        {"plain module, low byte of the sub-code",
         {{42, Value("Shop")}, {0, Value("296")}},
         {first + "40 contextId:: Shop", first + "40 contextId:: Shop 0 ModuleType.Module::Module",
          "++++++++loadContext: moduleCode: 40 contextId:: Shop"}},
    };
    for (const auto& row : rows) {
        Connection c;
        protocol::ModuleItem room;
        room.Code = 5;
        // The type is what sets the two entries apart: 1 for the room, while the shop keeps the
        // default, which the log prints as 0.
        room.Type = 1;
        protocol::ModuleItem shop;
        shop.Code = 40;
        c.modules->items = {room, shop};
        auto service = c.make();
        LogLines logged;
        service->onOperationResponse(reply(43, row.parameters));
        std::vector<std::string> lines;
        for (const auto& line : logged.lines) {
            // A reply is also logged in other ways, so the lines are filtered first; the
            // comparison then covers their order and number.
            if (line.find("loadContext") != std::string::npos) {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, row.lines) << row.name;
    }
}

TEST(ServerRouting, ReplyDumpsInTheLogShowNoSecrets) {
    Routed c;
    LogLines logged;
    // Three forms of secret: the whole value of key 65, single members inside the JSON text of key
    // 34, and a receipt inside key 35. The user name sits beside the secrets in key 34 and has to
    // survive.
    c.service->onOperationResponse(reply(
        30, {{0, Value(std::int32_t{1})},
             {65, Value("room-key-value")},
             {34, Value(R"({"UserName":"ann","Password":"pw-value","AccessToken":"tok-value"})")},
             {35, Value(R"({"Receipt":"receipt-value"})")}}));
    // Without this the checks below would pass on an empty log. Finding "ann" shows further that
    // the table's contents were printed, so the missing values were masked and not just left out
    // with the whole dump.
    ASSERT_TRUE(logged.contains("DebugReturn:: INFO "));
    EXPECT_TRUE(logged.contains("ann"));
    for (const char* secret : {"room-key-value", "pw-value", "tok-value", "receipt-value"}) {
        EXPECT_FALSE(logged.contains(secret)) << secret;
    }
}

TEST(ServerStatus, StatusesBecomeTriggers) {
    using net::StatusCode;
    using Trigger = std::optional<common::MainTrigger>;
    // Success comes from two statuses, connected and encryption established. The rows without a
    // trigger matter as well: SecurityExceptionOnConnect fires nothing by itself, and the failure
    // trigger comes from ConnectFailed.
    const std::pair<StatusCode, Trigger> rows[] = {
        {StatusCode::ConnectFailed, common::MainTrigger::state_connect_fail},
        {StatusCode::ReceiveFailed, common::MainTrigger::state_connect_fail},
        {StatusCode::Connected, common::MainTrigger::state_connect_success},
        {StatusCode::EncryptionEstablished, common::MainTrigger::state_connect_success},
        {StatusCode::Disconnected, common::MainTrigger::state_disconnected},
        {StatusCode::ConnectionException, common::MainTrigger::state_disconnected},
        {StatusCode::TimedOut, common::MainTrigger::state_disconnected},
        {StatusCode::DisconnectedByServer, common::MainTrigger::state_disconnected},
        {StatusCode::DisconnectedByServerUserLimit, common::MainTrigger::state_disconnected},
        {StatusCode::DisconnectedByServerLogic, common::MainTrigger::state_disconnected},
        {StatusCode::Connect, std::nullopt},
        {StatusCode::EncryptionFailed, std::nullopt},
        {StatusCode::SecurityExceptionOnConnect, std::nullopt},
        {StatusCode::QueueOutgoingReliableWarning, std::nullopt},
        {StatusCode::QueueIncomingReliableWarning, std::nullopt},
        {StatusCode::SendError, std::nullopt},
    };
    for (const auto& [status, trigger] : rows) {
        Connection c;
        auto service = c.make();
        LogLines logged;
        service->onStatusChanged(status);
        // Comparing the whole list also catches a status that fires twice.
        const auto expected = trigger ? std::vector<common::MainTrigger>{*trigger}
                                      : std::vector<common::MainTrigger>{};
        EXPECT_EQ(c.machine->fired, expected) << net::statusName(status);
        // The line is expected for every status, including those that fire nothing.
        EXPECT_TRUE(logged.contains("QuorvaServerService::OnStatusChanged:: status code:: " +
                                    std::string(net::statusName(status))));
    }
}

// The disconnected screen always has a reason: the server's text, else what the status says.
TEST(ServerStatus, ALostConnectionLeavesItsReasonUnlessTheServerGaveOne) {
    using net::StatusCode;
    // Each row gives the status, the login message before it and the message after it. An empty
    // message counts as no reason and is filled in; "Banned for a day" is kept. ConnectFailed
    // leaves it empty, since there was no connection to lose.
    const std::tuple<StatusCode, std::string, std::string> rows[] = {
        {StatusCode::TimedOut, "", "The game server stopped answering."},
        {StatusCode::DisconnectedByServerUserLimit, "",
         "The game server is full. Please try again later."},
        {StatusCode::Disconnected, "Banned for a day", "Banned for a day"},
        {StatusCode::ConnectFailed, "", ""},
    };
    for (const auto& [status, before, after] : rows) {
        Connection c;
        auto login = std::make_shared<protocol::LoginItem>();
        login->DebugMessage = before;
        // Bound before make(), so the service and the test work on the same login item.
        c.injector->bindValue(login);
        c.make()->onStatusChanged(status);
        EXPECT_EQ(login->DebugMessage.value_or(""), after) << net::statusName(status);
    }
}

// A connect the peer refuses before sending anything (no pinned server key)
// keeps the peer's reason for the failure screen until the next connect.
TEST(ServerStatus, ARefusedConnectKeepsThePeersReason) {
    using net::StatusCode;
    const std::string why = "connect: no server key is pinned for example.org";
    Connection c;
    auto service = c.make();
    // A warning followed by a failure must leave the refusal empty; only the error text further
    // down may become the reason.
    service->debugReturn(net::DebugLevel::Warning, "a warning is no reason");
    service->onStatusChanged(StatusCode::ConnectFailed);
    EXPECT_EQ(service->ConnectRefusal(), "") << "a failure without a refusal";
    // The order matches a refusing peer: the error text, then the security status, then the
    // failure. The reason has to survive both statuses, because the failure screen reads it after
    // them.
    service->debugReturn(net::DebugLevel::Error, why);
    service->onStatusChanged(StatusCode::SecurityExceptionOnConnect);
    service->onStatusChanged(StatusCode::ConnectFailed);
    EXPECT_EQ(service->ConnectRefusal(), why);
    // Starting another connect clears the old reason at once, before the new attempt has any
    // result.
    service->ConnectToServer("127.0.0.1:5055", "QuorvaGame");
    EXPECT_EQ(service->ConnectRefusal(), "");
}

// The gap has to be more than 500 ms, so 500 does not service and 501 does. The other rows repeat
// this across the points where a 32-bit tick count wraps, where comparing the raw values would go
// wrong and only the wrapped difference holds.
TEST(ServerPump, ServicesAtMostOncePerHalfSecondAcrossTheTickWrap) {
    struct Row {
        const char* name;
        std::int64_t tickBase;  // tick count when the first service runs
        int waitMs;
        bool services;
    };
    // Starting 200 ticks before the wrap, a wait of 501 ms leaves a 32-bit counter at 301.
    // Subtracting the start modulo 2^32 still gives 501. In the signed rows the counter passes
    // INT32_MAX instead and turns negative when read as signed.
    constexpr std::int64_t kBeforeWrap = std::int64_t{1} << 32;  // wraps to 0
    const Row rows[] = {
        {"499 ms", 1000, 499, false},
        {"500 ms", 1000, 500, false},
        {"501 ms", 1000, 501, true},
        {"500 ms across the unsigned wrap", kBeforeWrap - 200, 500, false},
        {"501 ms across the unsigned wrap", kBeforeWrap - 200, 501, true},
        {"500 ms across the signed wrap", std::int64_t{INT32_MAX} - 200, 500, false},
        {"501 ms across the signed wrap", std::int64_t{INT32_MAX} - 200, 501, true},
    };
    for (const auto& row : rows) {
        Connection c;
        c.clock->setTickBase(row.tickBase);
        auto service = c.make();
        service->ConnectToServer("127.0.0.1:5055", "QuorvaGame");
        // The first Update() after a connect services at once, whatever the tick count, and sets
        // the moment from which the spacing is measured.
        service->Update();
        auto& peer = *c.peers->made.at(0);
        ASSERT_EQ(peer.services, 1) << row.name;
        // Dividing by 1000.0 keeps the fraction; integer division would give 0 for all three
        // waits. The time left is then 501 minus the wait: 2 ms after 499, 1 ms after 500 and 0
        // after 501.
        c.clock->advance(row.waitMs / 1000.0);
        // A loop that waits for input wakes when the next service is due.
        EXPECT_EQ(service->msUntilService(), std::max(0, 501 - row.waitMs)) << row.name;
        service->Update();
        EXPECT_EQ(peer.services, row.services ? 2 : 1) << row.name;
    }
}

TEST(ServerPump, PumpingEveryFrameServicesOnTheFirstFrameAfterTheSpacing) {
    Connection c;
    c.clock->setTickBase(5000);
    auto service = c.make();
    service->Update();  // before any connect: nothing to service
    // No value rather than 0: without a peer there is no deadline, and a waiting loop must not
    // take this as due now.
    EXPECT_EQ(service->msUntilService(), std::nullopt);
    service->Disconnect();
    // Neither Update() nor Disconnect() makes a peer, and both accept that there is none.
    ASSERT_TRUE(c.peers->made.empty());

    service->ConnectToServer("127.0.0.1:5055", "QuorvaGame");
    auto& peer = *c.peers->made.at(0);
    std::vector<int> servicedAtMs;
    // Frames come every 16 ms. After the service at 0, the frame at 496 is too early and the one
    // at 512 is the first past 500. Counting restarts from 512, so 1008 is again 496 ms on and too
    // early, and 1024 is the next.
    for (int ms = 0; ms <= 1100; ms += 16) {
        const int before = peer.services;
        service->Update();
        if (peer.services != before) {
            servicedAtMs.push_back(ms);
        }
        // Advanced after Update(), so ms is the clock's offset at the moment each frame is pumped.
        c.clock->advance(0.016);
    }
    EXPECT_EQ(servicedAtMs, (std::vector<int>{0, 512, 1024}));
}

TEST(ServerConnect, ANewConnectionDisconnectsAndDropsTheOldPeer) {
    Connection c;
    auto service = c.make();
    service->ConnectToServer("10.0.0.1:5055", "QuorvaGame");
    service->ConnectToServer("10.0.0.2:5056", "Other");
    ASSERT_EQ(c.peers->made.size(), 2u);
    // References to the logs and not to the peers, so reading old is valid although its peer no
    // longer exists.
    const auto& old = *c.peers->made[0];
    const auto& now = *c.peers->made[1];
    // Exactly one disconnect before the peer is destroyed, so replacing a connection also ends the
    // old one towards its server.
    EXPECT_EQ(old.disconnects, 1);
    EXPECT_TRUE(old.destroyed);
    EXPECT_FALSE(now.destroyed);
    EXPECT_EQ(now.address, "10.0.0.2:5056");
    EXPECT_EQ(now.application, "Other");
    // The ping interval is set by the service on each peer it makes; the caller of
    // ConnectToServer() has no say in it.
    EXPECT_EQ(now.pingMs, 3000u);

    service->Disconnect();
    EXPECT_EQ(now.disconnects, 1);
    EXPECT_FALSE(now.destroyed) << "a disconnected peer stays until the next connect";
}

// What counts as sendable: a message that is a request, with a peer to take it. A request made
// without a connection is logged and dropped, not kept for the next connect.
TEST(ServerSend, RequestsGoToThePeerAndEverythingElseIsDropped) {
    Connection c;
    auto service = c.make();
    const auto params = std::make_shared<ParameterTable>(
        ParameterTable{{0, Value(std::int32_t{1})}, {42, Value("MainModule")}});
    // The sub-code 99 conflicts on purpose with the 1 in key 0: the log line below shows 1, so the
    // number printed comes from the parameters.
    const protocol::Request login(30, 99, params);
    {
        LogLines logged;
        service->SendMessage(&login);
        // Kind 1 has no name table of its own.
        EXPECT_TRUE(logged.contains("Request Code::30 () Subcode::1"));
        EXPECT_TRUE(logged.contains("no connection, request 30 dropped"));
    }
    service->ConnectToServer("127.0.0.1:5055", "QuorvaGame");
    const protocol::Response notARequest(30, std::nullopt, params);
    // Same code and same table as the login request, so its type alone is what gets it dropped.
    service->SendMessage(&notARequest);
    service->SendMessage(nullptr);
    service->SendMessage(&login);
    {
        LogLines logged;
        // Kind 32 does have a name table, so code 37 is logged with a name, where kind 1 above
        // left the brackets empty.
        const protocol::Request bank(
            37, std::nullopt,
            std::make_shared<ParameterTable>(ParameterTable{{0, Value(std::int32_t{32})}}));
        service->SendMessage(&bank);
        EXPECT_TRUE(logged.contains("Request Code::37 (BankTransfer) Subcode::32"));
    }
    const auto& sent = c.peers->made.at(0)->sent;
    // Five calls, two requests sent: the second login and the bank request. Had the first login
    // been queued while there was no peer, there would be three.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 30);
    // The table goes out as given, with nothing added or removed by the service.
    EXPECT_EQ(sent[0].second, *params);
}

}  // namespace
}  // namespace quorva::main::testing
