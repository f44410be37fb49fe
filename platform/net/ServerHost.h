#pragma once

#include "platform/net/ClientId.h"
#include "platform/net/KeyPair.h"
#include "platform/net/Message.h"
#include "platform/net/SecureChannel.h"
#include "platform/net/StatusCode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace quorva::net {

// Receives what a server host sees; called only from inside ServerHost::service().
class ServerListener {
  public:
    virtual ~ServerListener() = default;
    // A client finished the key exchange. Returning false disconnects it
    // (reason Logic).
    virtual bool onClientConnected(ClientId client, const std::string& applicationName) = 0;
    virtual void onOperationRequest(ClientId client, const OperationRequest& request) = 0;
    virtual void onClientDisconnected(ClientId client) = 0;
};

struct ServerSettings {
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 0;  // 0 picks a free one
    std::size_t maxClients = 32;
    std::uint32_t timeoutMs = 10000;
};

// The server side of the same protocol, for test servers. Every client must
// complete the key exchange with this host's long-term key before any message
// is taken from it.
class ServerHost {
  public:
    // None (with a reason in error) when the address cannot be bound.
    static std::unique_ptr<ServerHost> create(ServerListener& listener, KeyPair key,
                                              const ServerSettings& settings, std::string& error);
    ~ServerHost();
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    std::uint16_t port() const { return port_; }
    const KeyPair& key() const { return key_; }
    void service();
    bool sendResponse(ClientId client, const OperationResponse& response, bool reliable = true);
    bool sendEvent(ClientId client, const EventData& event, bool reliable = true);
    // Ends a client's connection once what was queued for it is sent.
    void disconnect(ClientId client, DisconnectReason reason = DisconnectReason::ByServer);
    std::vector<ClientId> clients() const;

  private:
    struct Client {
        _ENetPeer* peer = nullptr;  // owned by host_
        std::optional<SecureChannel> channel;
    };

    ServerHost(ServerListener& listener, KeyPair key);
    void onReceive(ClientId id, std::uint8_t channel, std::span<std::uint8_t> data);
    template <class M>
    bool sendMessage(ClientId id, const M& message, bool reliable);

    ServerListener& listener_;
    KeyPair key_;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> host_;
    std::uint16_t port_ = 0;
    ClientId nextId_ = 1;
    std::map<ClientId, Client> clients_;
    std::map<const _ENetPeer*, ClientId> byPeer_;
    OperationRequest received_;
};

}  // namespace quorva::net
