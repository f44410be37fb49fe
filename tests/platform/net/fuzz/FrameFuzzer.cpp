// Sealed-frame and key-exchange fuzzer: the first byte chooses what reads the
// rest (a Hello at the server, a Welcome at the client, a frame on either
// channel). Nothing may crash or read out of bounds, and nothing made up may
// open.
#include "platform/net/Handshake.h"

#include <cstdlib>

using namespace quorva::net;

namespace {

struct Peers {
    KeyPair server = *KeyPair::fromPrivateHex(
        "a8b1c2d3e4f5061728394a5b6c7d8e9fa0b1c2d3e4f5061728394a5b6c7d8e1f");
    ClientHandshake client = *ClientHandshake::start("QuorvaGame", server.publicKey());
    AcceptedHello accepted = *acceptHello(client.hello(), server);
    SecureChannel clientChannel = *client.finish(accepted.welcome);
};

Peers& peers() {
    static Peers p;
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    auto& p = peers();
    Bytes plain;
    switch (data[0] % 4) {
        case 0:
            static_cast<void>(acceptHello(rest, p.server));
            break;
        case 1:
            if (p.client.finish(rest)) {
                std::abort();  // only the server's key makes a Welcome that opens
            }
            break;
        case 2:
        case 3: {
            Bytes frame(rest.begin(), rest.end());
            const std::uint8_t channel = data[0] % 4 == 2 ? kReliableChannel : kUnreliableChannel;
            if (p.clientChannel.open(channel, frame, plain) ||
                p.accepted.channel.openInPlace(channel, frame)) {
                std::abort();
            }
            break;
        }
    }
    return 0;
}
