#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorva::net {

using Key32 = std::array<std::uint8_t, 32>;

// An X25519 key pair. The private half never leaves this object except
// through privateHex(), which only tools that write key files call.
class KeyPair {
  public:
    // None only when the system has no random source.
    static std::optional<KeyPair> generate();
    static std::optional<KeyPair> fromPrivateHex(std::string_view hex);
    KeyPair(const KeyPair&) = default;
    KeyPair& operator=(const KeyPair&) = default;
    ~KeyPair();

    const Key32& publicKey() const { return public_; }
    std::string publicHex() const;
    std::string privateHex() const;

    // X25519 with a peer's public key; none for a low-order result.
    std::optional<Key32> agree(const Key32& peerPublic) const;

  private:
    KeyPair() = default;
    bool derivePublic();

    Key32 private_{};
    Key32 public_{};
};

std::string toHex(const std::uint8_t* data, std::size_t n);
std::optional<Key32> key32FromHex(std::string_view hex);

}  // namespace quorva::net
