/*
 * Carries one connection through its phases: connect() checks the address and key and opens an
 * ENet host, and the events pumped by service() move the peer through Handshaking to Ready. From
 * then on onData() opens, decodes and hands over each message, and sendOperationRequest() seals
 * the outgoing ones. Status changes and debug lines take another path: later() queues them and
 * deliverPending() hands them over within service(). A listener may delete the peer inside a
 * callback, so code that continues after one first checks a copy of alive_. An object serves one
 * attempt, because no path leads back to Idle.
 */
#include "platform/net/ClientPeer.h"

#include "platform/net/Codec.h"
#include "platform/net/Dump.h"
#include "platform/net/Enet.h"

#include <charconv>

namespace quorva::net {
namespace {

void destroyHost(ENetHost* h) {
    if (h) {
        enet_host_destroy(h);
    }
}

// Splits "host:port" at its last colon.
bool parseAddress(const std::string& text, std::string& host, std::uint16_t& port) {
    // The last colon separates the port, so "[::1]:5055" gives "[::1]" and 5055; a colon in first
    // place would leave no host.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    host = text.substr(0, colon);
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    unsigned value = 0;
    auto r = std::from_chars(first, last, value);
    // An empty port sets r.ec, "80x" stops before last, and 70000 fits an unsigned but not a port.
    // The range test must therefore come before the narrowing cast.
    if (r.ec != std::errc() || r.ptr != last || value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

// Only the host's own name or address: no look-up decides it.
bool isLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

}  // namespace

ClientPeer::ClientPeer(PeerListener& listener, PeerSettings settings)
    : listener_(listener), settings_(std::move(settings)), host_(nullptr, destroyHost) {}

// A service() or deliverPending() still on the stack sees the cleared flag through its own copy of
// alive_ and returns without touching members. This body runs before host_ is destroyed, so peer_
// still points into a live host.
ClientPeer::~ClientPeer() {
    *alive_ = false;
    if (peer_) {
        enet_peer_reset(peer_);
    }
}

void ClientPeer::setPingInterval(std::uint32_t ms) {
    pingIntervalMs_ = ms;
    // Before connect() the interval is only stored; connect() applies it once the ENet peer
    // exists.
    if (peer_) {
        enet_peer_ping_interval(peer_, ms);
    }
}

bool ClientPeer::connect(const std::string& address, const std::string& applicationName) {
    if (phase_ != Phase::Idle) {
        later(DebugLevel::Warning, "connect ignored: this peer was connected before");
        return false;
    }
    // Set before the checks, so each early return below leaves the object spent and a second
    // connect() is refused.
    phase_ = Phase::Closed;
    std::string hostName;
    std::uint16_t port = 0;
    if (!parseAddress(address, hostName, port)) {
        later(DebugLevel::Error, "connect: bad address " + address);
        later(StatusCode::ConnectFailed);
        return false;
    }
    std::string keyHex = settings_.serverKey;
    // Only a loopback host may go without a configured key and then uses kLocalServerKey; other
    // hosts stop here, before a name look-up or socket.
    if (keyHex.empty() && !isLoopback(hostName)) {
        later(DebugLevel::Error, "connect: no server key is pinned for " + hostName +
                                     "; set the configuration's serverKey or --server-key");
        later(StatusCode::SecurityExceptionOnConnect);
        later(StatusCode::ConnectFailed);
        return false;
    }
    auto pinned = key32FromHex(keyHex.empty() ? kLocalServerKey : keyHex);
    if (pinned) {
        handshake_ = ClientHandshake::start(applicationName, *pinned);
    }
    // Catches both a key that did not parse, where start() was never called, and a start() that
    // gave no handshake.
    if (!handshake_) {
        later(DebugLevel::Error, "connect: no server key or bad application name");
        later(StatusCode::SecurityExceptionOnConnect);
        later(StatusCode::ConnectFailed);
        return false;
    }
    ENetAddress target{};
    if (!detail::ensureEnet() || enet_address_set_host(&target, hostName.c_str()) != 0) {
        later(DebugLevel::Error, "connect: cannot resolve " + hostName);
        later(StatusCode::ConnectFailed);
        return false;
    }
    target.port = port;
    // The null address makes a host that accepts no incoming connections; it has room for one
    // peer, and the zeros set no bandwidth limit.
    host_.reset(enet_host_create(nullptr, 1, HostLimits::kChannels, 0, 0));
    if (host_) {
        detail::limitHost(*host_);
        peer_ = enet_host_connect(host_.get(), &target, HostLimits::kChannels, kConnectData);
    }
    if (!peer_) {
        later(DebugLevel::Error, "connect: no ENet host");
        later(StatusCode::ConnectFailed);
        return false;
    }
    enet_peer_timeout(peer_, ENET_PEER_TIMEOUT_LIMIT, settings_.timeoutMs, settings_.timeoutMs);
    enet_peer_ping_interval(peer_, pingIntervalMs_);
    phase_ = Phase::Connecting;
    // One deadline spans Connecting and Handshaking, so a server that accepts the ENet connection
    // but never answers the hello still ends in ConnectFailed.
    handshakeDeadline_ =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(settings_.timeoutMs);
    return true;
}

// With a link up, the server is told and the status follows from ENet's disconnect event. While
// still connecting, the peer is dropped at once and the status queued here. In other phases the
// call does nothing.
void ClientPeer::disconnect() {
    switch (phase_) {
        case Phase::Handshaking:
        case Phase::Ready:
            userDisconnect_ = true;
            phase_ = Phase::Disconnecting;
            enet_peer_disconnect(peer_, 0);
            return;
        case Phase::Connecting:
            userDisconnect_ = true;
            close();
            later(StatusCode::Disconnected);
            return;
        default:
            return;
    }
}

// Resetting an ENet peer sends nothing and raises no event, so the caller must queue the status
// itself. A status that depends on phase_ has to be worked out before this call.
void ClientPeer::close() {
    if (peer_) {
        enet_peer_reset(peer_);
        peer_ = nullptr;
    }
    handshake_.reset();
    channel_.reset();
    phase_ = Phase::Closed;
}

void ClientPeer::fail(StatusCode first, std::optional<StatusCode> second) {
    close();
    later(first);
    if (second) {
        later(*second);
    }
}

bool ClientPeer::deliverPending() {
    auto alive = alive_;
    // Moving the list out lets a callback queue more entries without disturbing the loop; those
    // wait for the next call. A false result means the peer is gone and the caller must not touch
    // a member.
    auto items = std::move(pending_);
    pending_.clear();
    for (auto& item : items) {
        if (item.isStatus) {
            listener_.onStatusChanged(item.status);
        } else {
            listener_.debugReturn(item.level, item.text);
        }
        if (!*alive) {
            return false;
        }
    }
    return true;
}

// Must run before close(), as it reads phase_. The user's own request outranks the rest, and a
// loss before Ready counts as a failed connect. ENet reports a timeout with data 0, hence
// TimedOut; an unknown non-zero reason becomes DisconnectedByServer.
StatusCode ClientPeer::disconnectStatus(std::uint32_t data) const {
    if (userDisconnect_) {
        return StatusCode::Disconnected;
    }
    if (phase_ != Phase::Ready) {
        return StatusCode::ConnectFailed;
    }
    switch (static_cast<DisconnectReason>(data)) {
        case DisconnectReason::UserLimit:
            return StatusCode::DisconnectedByServerUserLimit;
        case DisconnectReason::Logic:
            return StatusCode::DisconnectedByServerLogic;
        case DisconnectReason::ByServer:
            return StatusCode::DisconnectedByServer;
    }
    return data == 0 ? StatusCode::TimedOut : StatusCode::DisconnectedByServer;
}

void ClientPeer::service() {
    auto alive = alive_;
    if (!deliverPending()) {
        return;
    }
    // One pass sends and receives; what it received is then drained without
    // another pass over the socket.
    ENetEvent ev{};
    int r = host_ && peer_ ? enet_host_service(host_.get(), &ev, 0) : 0;
    while (r > 0) {
        switch (ev.type) {
            case ENET_EVENT_TYPE_CONNECT:
                // If the hello cannot be sent, the phase stays Connecting and the deadline below
                // ends the attempt.
                if (phase_ == Phase::Connecting &&
                    detail::sendBytes(*peer_, kReliableChannel, handshake_->hello(), true)) {
                    phase_ = Phase::Handshaking;
                }
                break;
            case ENET_EVENT_TYPE_RECEIVE: {
                // Holds the packet until onReceive() returns, since frames are opened in place and
                // the plain bytes lie in this buffer.
                detail::PacketPtr packet(ev.packet);
                onReceive(ev.channelID, {packet->data, packet->dataLength});
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                auto status = disconnectStatus(ev.data);
                // ENet has already reset this peer, so the pointer is cleared first and close()
                // skips its own reset.
                peer_ = nullptr;
                close();
                later(status);
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        // alive is tested first because onData() calls the listener directly, and deliverPending()
        // is itself a member call. Delivering after each event also puts Connected ahead of the
        // first reply.
        if (!*alive || !deliverPending()) {
            return;
        }
        r = host_ && peer_ ? enet_host_check_events(host_.get(), &ev) : 0;
    }
    if (r < 0) {
        fail(phase_ == Phase::Ready ? StatusCode::ConnectionException : StatusCode::ReceiveFailed);
    }
    if ((phase_ == Phase::Connecting || phase_ == Phase::Handshaking) &&
        std::chrono::steady_clock::now() > handshakeDeadline_) {
        later(DebugLevel::Error, "connect: no answer to the key exchange");
        fail(StatusCode::ConnectFailed);
    }
    if (!deliverPending()) {
        return;
    }
    // Sends what callbacks queued during this pass, so it need not wait for the next service().
    if (host_) {
        enet_host_flush(host_.get());
    }
}

void ClientPeer::flush() {
    if (host_ && peer_) {
        enet_host_flush(host_.get());
    }
}

void ClientPeer::onReceive(std::uint8_t channel, std::span<std::uint8_t> data) {
    if (phase_ == Phase::Handshaking) {
        onWelcome(data);
    } else if (phase_ == Phase::Ready) {
        onData(channel, data);
    }
}

void ClientPeer::onWelcome(std::span<const std::uint8_t> data) {
    channel_ = handshake_->finish(data);
    // The handshake is used up whether or not finish() gave a channel.
    handshake_.reset();
    if (!channel_) {
        later(DebugLevel::Error, "connect: the server did not prove its key");
        fail(StatusCode::EncryptionFailed, StatusCode::ConnectFailed);
        return;
    }
    phase_ = Phase::Ready;
    later(StatusCode::Connected);
}

void ClientPeer::onData(std::uint8_t channel, std::span<std::uint8_t> data) {
    auto plain = channel_->openInPlace(channel, data);
    if (!plain && channel == kReliableChannel) {
        // ENet acknowledged it already, so no later reliable frame can open:
        // fail closed.
        later(DebugLevel::Error, "a reliable frame does not open: connection closed");
        // This raises no local disconnect event, so fail() has to supply the status.
        enet_peer_disconnect_now(peer_, static_cast<std::uint32_t>(DisconnectReason::Logic));
        fail(StatusCode::ConnectionException);
        return;
    }
    if (!plain) {
        later(DebugLevel::Warning, "dropped a frame that does not open");
        return;
    }
    std::string error;
    auto message = decode(*plain, error);
    if (!message) {
        later(DebugLevel::Warning, "dropped a message: " + error);
        return;
    }
    // The message lives only until this function returns, and no member may be used after the
    // callback.
    if (auto* response = std::get_if<OperationResponse>(&*message)) {
        listener_.onOperationResponse(*response);
    } else if (auto* event = std::get_if<EventData>(&*message)) {
        listener_.onEvent(*event);
    } else {
        later(DebugLevel::Warning, "dropped a request sent to the client");
    }
}

bool ClientPeer::sendOperationRequest(std::uint8_t code, const ParameterTable& parameters,
                                      bool reliable) {
    if (phase_ != Phase::Ready) {
        later(DebugLevel::Warning, "request " + std::to_string(code) + " not sent: not connected");
        return false;
    }
    // Sized once, then written and sealed inside the packet itself.
    const auto ch = reliable ? kReliableChannel : kUnreliableChannel;
    const auto size = encodedRequestSize(code, parameters);
    const bool ok =
        size &&
        detail::sendSealed(
            *peer_, *channel_, ch, *size,
            [&](std::span<std::uint8_t> out) { encodeRequestTo(code, parameters, out); }, reliable);
    if (!ok) {
        later(DebugLevel::Error, "request " + std::to_string(code) + " not sent");
        later(StatusCode::SendError);
    }
    return ok;
}

}  // namespace quorva::net
