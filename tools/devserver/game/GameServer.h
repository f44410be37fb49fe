#pragma once

#include "platform/net/ServerHost.h"
#include "tools/devserver/game/Scenario.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorva::devserver {

struct GameServerOptions {
    std::uint16_t port = 0;  // 0 picks a free one
    std::string keyFile = QUORVA_LOCAL_SERVER_KEY_FILE;
    std::uint32_t timeoutMs = 10000;
};

struct ReceivedRequest {
    net::ClientId client = 0;
    net::OperationRequest request;
    // When the server's service call took it in.
    std::chrono::steady_clock::time_point arrived;
};

// The local game server: answers on 127.0.0.1 as its scenario says and keeps
// every request it received. Polled: call service() from the test's loop.
class GameServer : private net::ServerListener {
  public:
    static std::unique_ptr<GameServer> start(Scenario scenario, const GameServerOptions& options,
                                             std::string& error);

    std::uint16_t port() const { return host_->port(); }
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    const std::string& publicKey() const { return publicKey_; }

    // Takes what arrived, answers it and sends the events that are due.
    void service();
    const std::vector<ReceivedRequest>& requests() const { return requests_; }
    // Replies' texts have "${name}" replaced by `value` (an address known
    // only once the other local servers run).
    void setVariable(const std::string& name, std::string value) {
        variables_["${" + name + "}"] = std::move(value);
    }
    std::vector<net::ClientId> clients() const { return host_->clients(); }
    // Every message the transport refuses is logged with its code and size.
    bool pushEvent(net::ClientId client, const net::EventData& event);
    void disconnect(net::ClientId client,
                    net::DisconnectReason reason = net::DisconnectReason::ByServer);

  private:
    using Clock = std::chrono::steady_clock;
    // An event (code and parameters), or a further part of a reply.
    struct Due {
        Clock::time_point at;
        net::ClientId client;
        bool reply = false;
        bool broadcast = false;  // an event to every connected client
        net::OperationResponse message;
        // Sent only if the client did (not) ask this operation since `since`.
        std::optional<std::uint8_t> ifRequested;
        std::optional<std::uint8_t> unlessRequested;
        Clock::time_point since;
    };
    // A reply's timeline that runs again each round until the client leaves.
    struct Repeating {
        net::ClientId client;
        std::vector<EventPlan> events;
        net::ParameterTable request;
        RepeatPlan repeat;
        Clock::time_point next;
    };

    explicit GameServer(Scenario scenario) : scenario_(std::move(scenario)) {}
    bool onClientConnected(net::ClientId client, const std::string& applicationName) override;
    void onOperationRequest(net::ClientId client, const net::OperationRequest& request) override;
    void onClientDisconnected(net::ClientId client) override;
    void schedule(net::ClientId client, const std::vector<EventPlan>& plans,
                  const net::ParameterTable& request, Clock::time_point start = Clock::now());
    void runRepeats();
    bool askedSince(net::ClientId client, std::uint8_t code, Clock::time_point since) const;
    void scheduleParts(net::ClientId client, std::uint8_t code, const std::vector<PartPlan>& parts,
                       const net::ParameterTable& request);
    void sendDue();
    void sendReply(net::ClientId client, const net::OperationResponse& response);
    void logUnsent(std::string_view kind, std::uint8_t code, net::ClientId client,
                   std::size_t bytes) const;

    void substitute(net::ParameterTable& parameters) const;

    Scenario scenario_;
    std::map<std::string, std::string> variables_;
    // Each client's value under the scenario's session key.
    std::map<net::ClientId, net::Value> sessions_;
    std::unique_ptr<net::ServerHost> host_;
    std::string publicKey_;
    std::vector<ReceivedRequest> requests_;
    std::vector<Due> due_;
    std::vector<Repeating> repeating_;
    std::vector<std::pair<net::ClientId, net::DisconnectReason>> closing_;
};

}  // namespace quorva::devserver
