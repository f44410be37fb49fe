#pragma once

#include "platform/net/Bytes.h"
#include "platform/net/KeyPair.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace quorva::net {

// Frame type bytes on the wire.
enum class FrameType : std::uint8_t { Hello = 1, Welcome = 2, Data = 3 };

// ENet channels: everything reliable travels on 0, the rest on 1.
constexpr std::uint8_t kReliableChannel = 0;
constexpr std::uint8_t kUnreliableChannel = 1;

// Authenticated encryption (AES-256-GCM: libsodium's where the processor
// has the instructions, else OpenSSL's) of one connection. Each
// direction has its own key and counter; a datagram that was altered, replayed,
// reordered on the reliable channel or is older than the last one on the
// unreliable channel does not open.
class SecureChannel {
  public:
    enum class Side : std::uint8_t { Client = 'C', Server = 'S' };
    static constexpr std::size_t kHeaderBytes = 9;
    static constexpr std::size_t kTagBytes = 16;
    static constexpr std::size_t kOverhead = kHeaderBytes + kTagBytes;

    SecureChannel(Side side, const Key32& sendKey, const Key32& receiveKey);
    SecureChannel(SecureChannel&&) noexcept;
    SecureChannel& operator=(SecureChannel&&) noexcept;
    ~SecureChannel();

    // Appends one Data frame carrying plaintext to out.
    bool seal(std::uint8_t channel, std::span<const std::uint8_t> plaintext, Bytes& out);
    // Opens one Data frame into plaintext (replaced); false drops it.
    bool open(std::uint8_t channel, std::span<const std::uint8_t> frame, Bytes& plaintext);

    // The same without copies. sealInPlace takes a frame whose plaintext lies
    // after kHeaderBytes of room and before kTagBytes of room, and fills both.
    bool sealInPlace(std::uint8_t channel, std::span<std::uint8_t> frame);
    // Decrypts the frame where it lies and returns its plaintext, inside frame;
    // none drops it (frame then holds garbage).
    std::optional<std::span<const std::uint8_t>> openInPlace(std::uint8_t channel,
                                                             std::span<std::uint8_t> frame);

  private:
    struct Cipher;
    bool sealTo(std::uint8_t channel, const std::uint8_t* plaintext, std::size_t size,
                std::uint8_t* frame);
    bool openTo(std::uint8_t channel, std::span<const std::uint8_t> frame, std::uint8_t* plaintext);
    Side side_;
    std::unique_ptr<Cipher> send_;
    std::unique_ptr<Cipher> receive_;
    std::array<std::uint64_t, 2> sendCounter_{};
    std::array<std::uint64_t, 2> receiveNext_{};
};

}  // namespace quorva::net
