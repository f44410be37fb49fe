/*
 * Makes the peers that the server connection drives, by wrapping the network library's client peer
 * in the IServerPeer interface. The wrapper passes calls straight through; the one decision taken
 * here is which server key a new peer gets.
 */
#include "main/connection/IServerPeer.h"

#include "platform/net/ClientPeer.h"

namespace quorva::main {
namespace {

class LibraryPeer : public IServerPeer {
  public:
    LibraryPeer(net::PeerListener& listener, const net::PeerSettings& settings)
        : peer_(listener, settings) {}

    void setPingInterval(std::uint32_t ms) override { peer_.setPingInterval(ms); }
    void connect(const std::string& address, const std::string& applicationName) override {
        peer_.connect(address, applicationName);
    }
    void disconnect() override { peer_.disconnect(); }
    void service() override { peer_.service(); }
    // The interface's own flush() does nothing, so without this override queued requests would
    // wait for the next service call.
    void flush() override { peer_.flush(); }
    void sendOperationRequest(std::uint8_t code, const net::ParameterTable& parameters,
                              bool reliable) override {
        peer_.sendOperationRequest(code, parameters, reliable);
    }

  private:
    net::ClientPeer peer_;
};

}  // namespace

std::unique_ptr<IServerPeer> ClientPeerFactory::create(net::PeerListener& listener) {
    // Works on a copy, so a configured key never settles in settings_. A key pinned later is then
    // still used by the next peer.
    auto settings = settings_;
    if (settings.serverKey.empty()) {
        settings.serverKey = configuredKey_;
    }
    return std::make_unique<LibraryPeer>(listener, settings);
}

}  // namespace quorva::main
