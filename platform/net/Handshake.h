#pragma once

#include "platform/net/KeyPair.h"
#include "platform/net/SecureChannel.h"

#include <optional>
#include <span>
#include <string>

namespace quorva::net {

// Client side of the key exchange. The client sends Hello with an ephemeral
// key and the application name; the server answers Welcome with its own
// ephemeral key and a sealed empty frame. Keys come from both the ephemeral
// agreement and the agreement with the server's pinned long-term key, so only
// the holder of that key can produce a Welcome that opens.
class ClientHandshake {
  public:
    static constexpr std::size_t kMaxApplicationName = 255;

    // None when the name is too long or no key can be made.
    static std::optional<ClientHandshake> start(const std::string& applicationName,
                                                const Key32& pinnedServerKey);

    const Bytes& hello() const { return hello_; }
    // The ready channel, or none when the Welcome does not prove the pinned key.
    std::optional<SecureChannel> finish(std::span<const std::uint8_t> welcome) const;

  private:
    ClientHandshake(KeyPair ephemeral, Key32 pinned, std::string name)
        : ephemeral_(std::move(ephemeral)), pinned_(pinned), name_(std::move(name)) {}

    KeyPair ephemeral_;
    Key32 pinned_;
    std::string name_;
    Bytes hello_;
};

// Server side: a Hello that parses gives the client's application name, the
// Welcome to send back and the ready channel.
struct AcceptedHello {
    std::string applicationName;
    Bytes welcome;
    SecureChannel channel;
};
std::optional<AcceptedHello> acceptHello(std::span<const std::uint8_t> hello,
                                         const KeyPair& serverKey);

}  // namespace quorva::net
