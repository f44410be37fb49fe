/*
 * Pairs a real client or server with a hand-driven opposite end over loopback ENet, so that a
 * sealed frame can be damaged before it is sent. Each case completes the key exchange, passes one
 * good frame, then sends a damaged one and expects the connection to close on both ends with no
 * second message delivered. Everything runs on one thread, so nothing moves unless the pump
 * services the ends.
 */
#include "platform/net/ClientPeer.h"
#include "platform/net/Codec.h"
#include "platform/net/Enet.h"
#include "platform/net/ServerHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quorva::net {
namespace {

// A reliable frame that does not open must end the connection: ENet has
// acknowledged it, so no later reliable frame could open either.

struct Statuses : PeerListener {
    // Entries are appended in call order and not cleared, so the tests wait on the sizes: one
    // status after connecting, two once the damaged frame has ended the connection.
    std::vector<StatusCode> statuses;
    std::vector<EventData> events;
    void debugReturn(DebugLevel, const std::string&) override {}
    void onOperationResponse(const OperationResponse&) override {}
    void onStatusChanged(StatusCode s) override { statuses.push_back(s); }
    void onEvent(const EventData& e) override { events.push_back(e); }
};

struct Gone : ServerListener {
    std::vector<ClientId> gone;
    std::vector<OperationRequest> requests;
    bool onClientConnected(ClientId, const std::string&) override { return true; }
    void onOperationRequest(ClientId, const OperationRequest& r) override { requests.push_back(r); }
    void onClientDisconnected(ClientId id) override { gone.push_back(id); }
};

// Tests pred before each pump, so a condition that already holds returns true with no further
// servicing. The deadline uses the steady clock, which clock changes do not move, and the short
// sleep keeps the loop from spinning.
bool pumpUntil(const std::function<void()>& pump, const std::function<bool()>& pred) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// How a sealed reliable frame is damaged before it goes out.
struct Damage {
    const char* name;
    // Receives the channel that sealed the frame as well as the frame, because one kind of damage
    // has to seal again.
    std::function<void(SecureChannel&, Bytes&)> apply;
};

// Each call moves the channel's send counter on, so frames must go out in the order they were
// sealed.
Bytes sealed(SecureChannel& channel, const Bytes& plain) {
    Bytes frame;
    EXPECT_TRUE(channel.seal(kReliableChannel, plain, frame));
    return frame;
}

// The first two cases change one bit of a finished frame. The third leaves the bytes intact but
// skips one: the good frame is sealed first, the second is thrown away, and the third is sent
// while the receiver still expects the second. The lambda copies plain so that it does not depend
// on the caller's buffer.
std::vector<Damage> damages(const Bytes& plain) {
    return {
        {"flipped tag byte", [](SecureChannel&, Bytes& f) { f.back() ^= 0x01; }},
        {"flipped header byte", [](SecureChannel&, Bytes& f) { f[3] ^= 0x80; }},
        {"wrong counter",
         [plain](SecureChannel& c, Bytes& f) {
             // The frame sealed after the one that never went out.
             f = sealed(c, plain);
         }},
    };
}

Bytes eventBytes() {
    EventData event;
    event.code = 7;
    Bytes out;
    EXPECT_TRUE(encode(event, out));
    return out;
}

// A server that speaks the key exchange itself and then sends raw frames.
class RawServer {
  public:
    RawServer() : key_(*KeyPair::generate()) {
        // ENet has to be initialised before the host is created.
        detail::ensureEnet();
        // The port stays zero, so the system picks a free one. It is read back from the socket
        // below, because the client needs the real number.
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        host_.reset(enet_host_create(&address, 4, HostLimits::kChannels, 0, 0));
        ENetAddress bound{};
        enet_socket_get_address(host_->socket, &bound);
        port_ = bound.port;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string keyHex() const { return key_.publicHex(); }
    bool ready() const { return channel_.has_value(); }
    bool gone() const { return gone_; }
    // Valid only once ready() is true, since the optional is empty until a hello has been
    // answered.
    SecureChannel& channel() { return *channel_; }
    void send(const Bytes& frame) { detail::sendBytes(*peer_, kReliableChannel, frame, true); }

    // Takes all waiting events without blocking, as the timeout is zero. The first packet is
    // treated as the client's hello and answered with the welcome; later packets are discarded.
    // The flush sends queued data now instead of at the next service call.
    void service() {
        ENetEvent ev{};
        while (enet_host_service(host_.get(), &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                peer_ = ev.peer;
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                gone_ = true;
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                // ENet hands a received packet over to the receiver, so it is wrapped at once and
                // released on leaving the block.
                detail::PacketPtr packet(ev.packet);
                if (!channel_) {
                    auto accepted = acceptHello({packet->data, packet->dataLength}, key_);
                    detail::sendBytes(*peer_, kReliableChannel, accepted->welcome, true);
                    channel_ = std::move(accepted->channel);
                }
            }
        }
        enet_host_flush(host_.get());
    }

  private:
    KeyPair key_;
    detail::HostPtr host_;
    std::uint16_t port_ = 0;
    // Points into host_, which owns its peers; null until a client connects.
    ENetPeer* peer_ = nullptr;
    std::optional<SecureChannel> channel_;
    bool gone_ = false;
};

TEST(FailClosed, AReliableServerFrameThatDoesNotOpenDisconnectsTheClient) {
    auto plain = eventBytes();
    for (const auto& damage : damages(plain)) {
        SCOPED_TRACE(damage.name);
        RawServer server;
        Statuses log;
        PeerSettings settings;
        settings.serverKey = server.keyHex();
        settings.timeoutMs = 2000;
        ClientPeer client(log, settings);
        ASSERT_TRUE(client.connect(server.address(), "QuorvaGame"));
        auto both = [&] {
            client.service();
            server.service();
        };
        // Both sides are awaited because the server has its channel as soon as it answers the
        // hello, before the client has read the welcome.
        ASSERT_TRUE(pumpUntil(both, [&] { return client.ready() && server.ready(); }));

        // One good frame first: the damage hits a live channel.
        server.send(sealed(server.channel(), plain));
        ASSERT_TRUE(pumpUntil(both, [&] { return log.events.size() == 1; }));

        auto frame = sealed(server.channel(), plain);
        // The damage is done after sealing, so the frame no longer matches what the channel
        // produced or what the receiver expects next.
        damage.apply(server.channel(), frame);
        server.send(frame);
        ASSERT_TRUE(pumpUntil(both, [&] { return log.statuses.size() == 2; }));
        EXPECT_EQ(log.statuses.back(), StatusCode::ConnectionException);
        EXPECT_FALSE(client.ready()) << "closed in the call that reported it";
        EXPECT_EQ(log.events.size(), 1u);
        // Only the server is pumped here, so the client must already have sent its disconnect
        // during its own service call.
        EXPECT_TRUE(pumpUntil([&] { server.service(); }, [&] { return server.gone(); }))
            << "the server is told";
    }
}

// The same check with the roles swapped: the server is the real ServerHost, while the client side
// is a bare ENet host that performs the handshake itself.
TEST(FailClosed, AReliableClientFrameThatDoesNotOpenDropsTheClient) {
    Bytes request;
    ASSERT_TRUE(encodeRequest(9, {}, request));
    for (const auto& damage : damages(request)) {
        SCOPED_TRACE(damage.name);
        // Declared before the server so that it is destroyed after it, as the server reports to
        // this listener.
        Gone log;
        std::string error;
        auto server = ServerHost::create(log, *KeyPair::generate(), {}, error);
        ASSERT_TRUE(server) << error;
        auto hello = ClientHandshake::start("QuorvaGame", server->key().publicKey());
        ASSERT_TRUE(hello);

        detail::HostPtr host(enet_host_create(nullptr, 1, HostLimits::kChannels, 0, 0));
        ENetAddress target{};
        enet_address_set_host_ip(&target, "127.0.0.1");
        target.port = server->port();
        ENetPeer* peer =
            enet_host_connect(host.get(), &target, HostLimits::kChannels, kConnectData);
        std::optional<SecureChannel> channel;
        bool gone = false;
        // Plays the client's part: sends the hello on connecting and turns the reply into a
        // channel. Every received packet is taken as the welcome, so this loop only suits a server
        // that sends nothing after it.
        auto both = [&] {
            ENetEvent ev{};
            while (enet_host_service(host.get(), &ev, 0) > 0) {
                if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                    detail::sendBytes(*peer, kReliableChannel, hello->hello(), true);
                } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                    detail::PacketPtr packet(ev.packet);
                    channel = hello->finish({packet->data, packet->dataLength});
                } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                    gone = true;
                }
            }
            enet_host_flush(host.get());
            server->service();
        };
        ASSERT_TRUE(pumpUntil(both, [&] { return channel.has_value(); }));
        detail::sendBytes(*peer, kReliableChannel, sealed(*channel, request), true);
        ASSERT_TRUE(pumpUntil(both, [&] { return log.requests.size() == 1; }));

        auto frame = sealed(*channel, request);
        damage.apply(*channel, frame);
        detail::sendBytes(*peer, kReliableChannel, frame, true);
        ASSERT_TRUE(pumpUntil(both, [&] { return !log.gone.empty(); }));
        EXPECT_TRUE(server->clients().empty());
        // Still one: the damaged request never reached the listener.
        EXPECT_EQ(log.requests.size(), 1u);
        EXPECT_TRUE(pumpUntil(both, [&] { return gone; })) << "the client is told";
    }
}

}  // namespace
}  // namespace quorva::net
