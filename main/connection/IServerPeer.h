#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/PeerListener.h"
#include "platform/net/PeerSettings.h"

namespace quorva::net {
class ParameterTable;
}  // namespace quorva::net

namespace quorva::main {

// The game-server client peer as the connection drives it. Everything it
// reports reaches the listener from inside service().
class IServerPeer {
  public:
    virtual ~IServerPeer() = default;

    virtual void setPingInterval(std::uint32_t ms) = 0;
    virtual void connect(const std::string& address, const std::string& applicationName) = 0;
    virtual void disconnect() = 0;
    virtual void service() = 0;
    // Sends what is queued without reading anything.
    virtual void flush() {}
    virtual void sendOperationRequest(std::uint8_t code, const net::ParameterTable& parameters,
                                      bool reliable) = 0;
};

// Makes the peer of each new connection. The default one makes UDP client
// peers of the game-server client library; tests bind their own.
class IServerPeerFactory {
  public:
    virtual ~IServerPeerFactory() = default;
    virtual std::unique_ptr<IServerPeer> create(net::PeerListener& listener) = 0;
    // The server key the configuration pins (hex; empty: none), for the
    // peers made from now on.
    virtual void pinConfiguredKey(const std::string& keyHex) { (void)keyHex; }
};

// A key in the settings given here (the command line) wins over the
// configuration's; with neither, only a loopback host is reached, with the
// development key.
class ClientPeerFactory : public IServerPeerFactory {
  public:
    explicit ClientPeerFactory(net::PeerSettings settings = {}) : settings_(std::move(settings)) {}
    std::unique_ptr<IServerPeer> create(net::PeerListener& listener) override;
    void pinConfiguredKey(const std::string& keyHex) override { configuredKey_ = keyHex; }

  private:
    net::PeerSettings settings_;
    std::string configuredKey_;
};

}  // namespace quorva::main
