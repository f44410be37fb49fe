#include "platform/net/Enet.h"

#include "platform/net/PeerSettings.h"

#include <cstdlib>

namespace quorva::net::detail {

bool ensureEnet() {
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

bool sendBytes(ENetPeer& peer, std::uint8_t channel, std::span<const std::uint8_t> bytes,
               bool reliable) {
    auto* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (!packet) {
        return false;
    }
    if (enet_peer_send(&peer, channel, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

}  // namespace quorva::net::detail
