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

// Seals a frame whose plaintext lies after SecureChannel::kHeaderBytes of
// room, appending the tag, and queues it; false when sealing or ENet fails.
bool sendSealed(ENetPeer& peer, SecureChannel& channel, std::uint8_t ch, Bytes& frame,
                bool reliable);

}  // namespace quorva::net::detail
