#pragma once

#include "platform/net/ClientId.h"
#include "platform/net/StatusCode.h"
#include "tools/devserver/game/Scenario.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva::net {
struct EventData;
struct OperationRequest;
}  // namespace quorva::net

namespace quorva::devserver {

struct GameServerOptions {
    std::uint16_t port = 0;  // 0 picks a free one
    std::string keyFile = QUORVA_LOCAL_SERVER_KEY_FILE;
    std::uint32_t timeoutMs = 10000;
};

// A request as the server received it. Its parameters are read through the
// accessors; request() gives the whole of it (platform/net/Message.h).
struct ReceivedRequest {
    ReceivedRequest(net::ClientId client, const net::OperationRequest& request,
                    std::chrono::steady_clock::time_point arrived);

    std::uint8_t code() const { return code_; }
    // The value under key widened to 64 bits; none when absent or not an integer.
    std::optional<std::int64_t> integer(std::uint8_t key) const;
    // The value under key as text whatever its number width; none when absent.
    std::optional<std::string> text(std::uint8_t key) const;
    const net::OperationRequest& request() const;

    net::ClientId client = 0;
    // When the server's service call took it in.
    std::chrono::steady_clock::time_point arrived;

  private:
    std::uint8_t code_ = 0;
    std::shared_ptr<const net::OperationRequest> request_;
};

// The local game server: answers on 127.0.0.1 as its scenario says and keeps
// every request it received. Polled: call service() from the test's loop.
class GameServer {
  public:
    static std::unique_ptr<GameServer> start(Scenario scenario, const GameServerOptions& options,
                                             std::string& error);
    ~GameServer();

    std::uint16_t port() const;
    std::string address() const { return "127.0.0.1:" + std::to_string(port()); }
    const std::string& publicKey() const;

    // Takes what arrived, answers it and sends the events that are due.
    void service();
    const std::vector<ReceivedRequest>& requests() const;
    // Replies' texts have "${name}" replaced by `value` (an address known
    // only once the other local servers run).
    void setVariable(const std::string& name, std::string value);
    std::vector<net::ClientId> clients() const;
    // Every message the transport refuses is logged with its code and size.
    bool pushEvent(net::ClientId client, const net::EventData& event);
    void disconnect(net::ClientId client,
                    net::DisconnectReason reason = net::DisconnectReason::ByServer);

  private:
    // The host, its listener, the requests and what is due.
    class Impl;
    explicit GameServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace quorva::devserver
