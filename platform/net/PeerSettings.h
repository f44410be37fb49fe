#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorva::net {

// Public key of the local game server's development key pair, whose private
// half is no secret: pinned by default for a loopback host only.
inline constexpr const char* kLocalServerKey =
    "7d5d908dc92a7b056d2a8b5f98c8f6ded505ba398ff31a0fa4eb2155f11b0952";

// ENet value in the connect request that marks our protocol.
inline constexpr std::uint32_t kConnectData = 0x51560001;

struct PeerSettings {
    // Hex X25519 public key the server must prove it holds. Empty: the
    // development key for a loopback host; any other host is refused.
    std::string serverKey;
    // No acknowledgement for this long ends the connection (and bounds the
    // connect and the key exchange).
    std::uint32_t timeoutMs = 10000;
};

// ENet host limits, far below ENet's 32 MiB defaults.
struct HostLimits {
    static constexpr std::size_t kMaxPacketBytes = 256 * 1024 + 64;
    static constexpr std::size_t kMaxWaitingBytes = 1024 * 1024;
    static constexpr std::size_t kChannels = 2;
};

}  // namespace quorva::net
