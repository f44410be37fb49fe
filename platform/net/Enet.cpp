/*
 * Wraps ENet's start-up, host limits and packet sending. sendBytes gets a packet from makePacket,
 * fills it and moves it into sendPacket; a PacketPtr owns it until ENet accepts it.
 */
#include "platform/net/Enet.h"

#include "platform/net/PeerSettings.h"

#include <cstdlib>
#include <cstring>

namespace quorva::net::detail {

bool ensureEnet() {
    // Runs once and keeps its result, so a failed start is not tried again.
    static const bool ok = [] {
        if (enet_initialize() != 0) {
            return false;
        }
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ok;
}

void limitHost(ENetHost& host) {
    host.maximumPacketSize = HostLimits::kMaxPacketBytes;
    host.maximumWaitingData = HostLimits::kMaxWaitingBytes;
}

PacketPtr makePacket(std::size_t size, bool reliable) {
    // Null data makes ENet allocate without copying; the caller fills the packet.
    return PacketPtr(enet_packet_create(nullptr, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0));
}

bool sendPacket(ENetPeer& peer, std::uint8_t channel, PacketPtr packet) {
    if (!packet || enet_peer_send(&peer, channel, packet.get()) != 0) {
        return false;
    }
    // ENet owns the packet only after a successful send; on failure the PacketPtr still frees it.
    packet.release();
    return true;
}

bool sendBytes(ENetPeer& peer, std::uint8_t channel, std::span<const std::uint8_t> bytes,
               bool reliable) {
    auto packet = makePacket(bytes.size(), reliable);
    if (!packet) {
        return false;
    }
    // An empty span may hold a null pointer, which memcpy must not get.
    if (!bytes.empty()) {
        std::memcpy(packet->data, bytes.data(), bytes.size());
    }
    return sendPacket(peer, channel, std::move(packet));
}

}  // namespace quorva::net::detail
