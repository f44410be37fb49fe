#pragma once

#include "platform/net/Handshake.h"
#include "platform/net/Message.h"
#include "platform/net/PeerListener.h"
#include "platform/net/PeerSettings.h"
#include "platform/net/StatusCode.h"
#include "platform/net/Value.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace quorva::net {

// One client connection to a game server over ENet. Connects, runs the key
// exchange and reports Connected once the encrypted channel is ready; after
// that every request, reply and event is sealed. Nothing happens outside
// service(): no threads, no callbacks at other times.
class ClientPeer {
  public:
    explicit ClientPeer(PeerListener& listener, PeerSettings settings = {});
    ~ClientPeer();
    ClientPeer(const ClientPeer&) = delete;
    ClientPeer& operator=(const ClientPeer&) = delete;

    void setPingInterval(std::uint32_t ms);
    // Starts connecting to "host:port"; the outcome arrives as a status.
    bool connect(const std::string& address, const std::string& applicationName);
    // Asks to disconnect; "Disconnected" arrives in a later service().
    void disconnect();
    // Sends what is queued and delivers every reply, event and status change.
    void service();
    // Puts what is queued on the wire now, without reading or delivering
    // anything; for requests made between two service calls.
    void flush();
    // Queues one request; false (with a debug line in the next service) when
    // the channel is not ready or the request breaks a cap.
    bool sendOperationRequest(std::uint8_t code, const ParameterTable& parameters,
                              bool reliable = true);

    bool ready() const { return phase_ == Phase::Ready; }

  private:
    enum class Phase { Idle, Connecting, Handshaking, Ready, Disconnecting, Closed };
    // A status change or a debug line waiting for the next service().
    struct Pending {
        bool isStatus = false;
        StatusCode status = StatusCode::Connect;
        DebugLevel level = DebugLevel::Info;
        std::string text;
    };

    void later(StatusCode status) { pending_.push_back({true, status, DebugLevel::Info, {}}); }
    void later(DebugLevel level, std::string text) {
        pending_.push_back({false, StatusCode::Connect, level, std::move(text)});
    }
    void fail(StatusCode first, std::optional<StatusCode> second = std::nullopt);
    void close();
    void onReceive(std::uint8_t channel, std::span<std::uint8_t> data);
    void onWelcome(std::span<const std::uint8_t> data);
    void onData(std::uint8_t channel, std::span<std::uint8_t> data);
    StatusCode disconnectStatus(std::uint32_t data) const;
    bool deliverPending();

    PeerListener& listener_;
    PeerSettings settings_;
    std::uint32_t pingIntervalMs_ = 1000;
    Phase phase_ = Phase::Idle;
    bool userDisconnect_ = false;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host_;
    _ENetPeer* peer_ = nullptr;  // owned by host_
    std::optional<ClientHandshake> handshake_;
    std::optional<SecureChannel> channel_;
    std::chrono::steady_clock::time_point handshakeDeadline_;
    std::vector<Pending> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quorva::net
