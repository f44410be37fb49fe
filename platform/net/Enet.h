#pragma once

#include "platform/net/SecureChannel.h"

#include <enet/enet.h>

#include <memory>
#include <span>

namespace quorva::net::detail {

// Initialises ENet once per process.
bool ensureEnet();

struct HostFree {
    void operator()(ENetHost* h) const { enet_host_destroy(h); }
};
using HostPtr = std::unique_ptr<ENetHost, HostFree>;

struct PacketFree {
    void operator()(ENetPacket* p) const { enet_packet_destroy(p); }
};
using PacketPtr = std::unique_ptr<ENetPacket, PacketFree>;

// Applies our host limits.
void limitHost(ENetHost& host);

// An uninitialised packet of size bytes; null when ENet cannot make one.
PacketPtr makePacket(std::size_t size, bool reliable);
// Queues a packet on a peer's channel, which then owns it; false when ENet
// refuses it.
bool sendPacket(ENetPeer& peer, std::uint8_t channel, PacketPtr packet);

// Queues bytes on a peer's channel; false when ENet refuses them.
bool sendBytes(ENetPeer& peer, std::uint8_t channel, std::span<const std::uint8_t> bytes,
               bool reliable);

// Makes a packet with room for a frame around `size` bytes of plaintext,
// lets `write` put the plaintext there, seals the frame where it lies and
// queues it; false when ENet or sealing fails.
template <class Write>
bool sendSealed(ENetPeer& peer, SecureChannel& channel, std::uint8_t ch, std::size_t size,
                Write&& write, bool reliable) {
    auto packet = makePacket(SecureChannel::kOverhead + size, reliable);
    if (!packet) {
        return false;
    }
    const std::span<std::uint8_t> frame(packet->data, packet->dataLength);
    write(frame.subspan(SecureChannel::kHeaderBytes, size));
    return channel.sealInPlace(ch, frame) && sendPacket(peer, ch, std::move(packet));
}

}  // namespace quorva::net::detail
