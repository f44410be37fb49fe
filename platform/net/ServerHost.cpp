/*
 * Runs an ENet server whose clients must finish a key exchange before their requests are read.
 * create() binds the socket and service() does the rest: it turns ENet events into entries of
 * clients_ and byPeer_, hands packets to onReceive() and calls the listener from there. A client
 * without a channel is still in the key exchange and the listener has not heard of it; once the
 * channel exists, frames are opened, decoded and passed on. Both maps gain and lose a client
 * together, so an id found through byPeer_ has its entry in clients_. Replies take the opposite
 * way through sendMessage().
 */
#include "platform/net/ServerHost.h"

#include "platform/log/Log.h"
#include "platform/net/Codec.h"
#include "platform/net/Enet.h"
#include "platform/net/Handshake.h"
#include "platform/net/PeerSettings.h"

namespace quorva::net {
namespace {

void destroyHost(ENetHost* h) {
    if (h) {
        enet_host_destroy(h);
    }
}

}  // namespace

ServerHost::ServerHost(ServerListener& listener, KeyPair key)
    : listener_(listener), key_(std::move(key)), host_(nullptr, destroyHost) {}

ServerHost::~ServerHost() = default;

std::unique_ptr<ServerHost> ServerHost::create(ServerListener& listener, KeyPair key,
                                               const ServerSettings& settings, std::string& error) {
    if (!detail::ensureEnet()) {
        error = "ENet does not start";
        return nullptr;
    }
    ENetAddress address{};
    // Takes a numeric address only and does no name lookup, so a host name ends here as a bad bind
    // address.
    if (enet_address_set_host_ip(&address, settings.bindAddress.c_str()) != 0) {
        error = "bad bind address " + settings.bindAddress;
        return nullptr;
    }
    address.port = settings.port;
    // The constructor is private, which rules out std::make_unique. From here on an early return
    // destroys the half-built server and with it the ENet host.
    std::unique_ptr<ServerHost> server(new ServerHost(listener, std::move(key)));
    server->host_.reset(
        enet_host_create(&address, settings.maxClients, HostLimits::kChannels, 0, 0));
    if (!server->host_) {
        error = "cannot bind " + settings.bindAddress + ":" + std::to_string(settings.port);
        return nullptr;
    }
    detail::limitHost(*server->host_);
    // With settings.port at 0 the system picks the port during the bind, so the real number has to
    // be read back from the socket.
    ENetAddress bound{};
    if (enet_socket_get_address(server->host_->socket, &bound) != 0) {
        error = "cannot read the bound port";
        return nullptr;
    }
    server->port_ = bound.port;
    for (std::size_t i = 0; i < server->host_->peerCount; ++i) {
        enet_peer_timeout(&server->host_->peers[i], ENET_PEER_TIMEOUT_LIMIT, settings.timeoutMs,
                          settings.timeoutMs);
    }
    return server;
}

// The zero timeout keeps the call from waiting, so it must be called regularly for traffic to
// move. A negative result from ENet ends the loop just as an empty queue does.
void ServerHost::service() {
    // One pass sends and receives; what it received is then drained without
    // another pass over the socket.
    ENetEvent ev{};
    for (int r = host_ ? enet_host_service(host_.get(), &ev, 0) : 0; r > 0;
         r = enet_host_check_events(host_.get(), &ev)) {
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // A peer that connects with other data is reset at once: it gets no id, and
                // neither it nor the listener is told.
                if (ev.data != kConnectData) {
                    enet_peer_reset(ev.peer);
                    break;
                }
                // Ids count up from 1 and do not follow ENet's peer slots: if client 1 leaves and
                // its slot is taken again after client 2 came, the newcomer is 3.
                byPeer_[ev.peer] = nextId_;
                clients_[nextId_] = Client{ev.peer, std::nullopt};
                ++nextId_;
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // A received packet belongs to the receiver. It must outlive onReceive(), which
                // opens the frame inside the packet's own bytes.
                detail::PacketPtr packet(ev.packet);
                auto it = byPeer_.find(ev.peer);
                if (it != byPeer_.end()) {
                    onReceive(it->second, ev.channelID, {packet->data, packet->dataLength});
                }
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                auto it = byPeer_.find(ev.peer);
                if (it == byPeer_.end()) {
                    break;
                }
                auto id = it->second;
                // Only a client with a channel was announced, so one that leaves during the key
                // exchange goes without a callback. The entries are erased before the listener
                // runs, so clients() no longer lists the id and a send to it returns false.
                bool known = clients_[id].channel.has_value();
                byPeer_.erase(it);
                clients_.erase(id);
                if (known) {
                    listener_.onClientDisconnected(id);
                }
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // Sends what the callbacks queued during this pass now instead of at the next service().
    if (host_) {
        enet_host_flush(host_.get());
    }
}

void ServerHost::onReceive(ClientId id, std::uint8_t channel, std::span<std::uint8_t> data) {
    auto& client = clients_[id];
    if (!client.channel) {
        auto accepted = acceptHello(data, key_);
        if (!accepted) {
            log::warning("ServerHost: dropped a client with a bad key exchange");
            // The entry stays, without a channel, until ENet reports the disconnect; service()
            // then removes it silently.
            enet_peer_disconnect(client.peer, static_cast<std::uint32_t>(DisconnectReason::Logic));
            return;
        }
        // The welcome is queued before the listener runs, so a reliable message sent from
        // onClientConnected() arrives after it. The channel must be set by then too, or
        // sendMessage() would refuse that message.
        detail::sendBytes(*client.peer, kReliableChannel, accepted->welcome, true);
        client.channel = std::move(accepted->channel);
        if (!listener_.onClientConnected(id, accepted->applicationName)) {
            disconnect(id, DisconnectReason::Logic);
        }
        return;
    }
    auto plain = client.channel->openInPlace(channel, data);
    if (!plain && channel == kReliableChannel) {
        // No later reliable frame of this client can open: fail closed.
        log::warning("ServerHost: a reliable frame does not open: client dropped");
        // ENet raises no disconnect event after this call, so the clean-up of service() is
        // repeated here. byPeer_ goes first because client refers into the clients_ entry that the
        // next line destroys.
        enet_peer_disconnect_now(client.peer, static_cast<std::uint32_t>(DisconnectReason::Logic));
        byPeer_.erase(client.peer);
        clients_.erase(id);
        listener_.onClientDisconnected(id);
        return;
    }
    // An unreliable frame that fails costs only itself; the client stays connected.
    if (!plain) {
        log::warning("ServerHost: dropped a frame that does not open");
        return;
    }
    std::string error;
    auto message = decode(*plain, error);
    // An empty error at this point means that the message decoded but is of another kind, such as
    // a response or an event.
    auto* request = message ? std::get_if<OperationRequest>(&*message) : nullptr;
    if (!request) {
        log::warning("ServerHost: dropped a message: " + (error.empty() ? "not a request" : error));
        return;
    }
    listener_.onOperationRequest(id, *request);
}

// Returns false for an unknown id, for a client still in the key exchange and for a message that
// encodedSize() gives no size for. The template can live here because its two callers follow in
// the same file.
template <class M>
bool ServerHost::sendMessage(ClientId id, const M& message, bool reliable) {
    auto it = clients_.find(id);
    if (it == clients_.end() || !it->second.channel) {
        return false;
    }
    // Sized once, then written and sealed inside the packet itself.
    const auto size = encodedSize(message);
    return size && detail::sendSealed(
                       *it->second.peer, *it->second.channel,
                       reliable ? kReliableChannel : kUnreliableChannel, *size,
                       [&](std::span<std::uint8_t> out) { encodeTo(message, out); }, reliable);
}

bool ServerHost::sendResponse(ClientId client, const OperationResponse& response, bool reliable) {
    return sendMessage(client, response, reliable);
}

bool ServerHost::sendEvent(ClientId client, const EventData& event, bool reliable) {
    return sendMessage(client, event, reliable);
}

// Only starts the disconnect: the client keeps its entries, and clients() keeps listing it, until
// ENet's event reaches service(). An unknown id is ignored.
void ServerHost::disconnect(ClientId client, DisconnectReason reason) {
    auto it = clients_.find(client);
    if (it != clients_.end()) {
        enet_peer_disconnect_later(it->second.peer, static_cast<std::uint32_t>(reason));
    }
}

std::vector<ClientId> ServerHost::clients() const {
    std::vector<ClientId> ids;
    for (const auto& [id, c] : clients_) {
        if (c.channel) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace quorva::net
