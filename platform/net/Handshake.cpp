/*
 * Runs both ends of the key exchange that yields a SecureChannel. start builds the Hello,
 * acceptHello parses it and answers with a Welcome, and finish checks that Welcome with the
 * ephemeral key the same ClientHandshake made. Both ends feed the same two agreements, three
 * public keys and name to deriveKeys; if one differs, the keys differ and the empty frame sealed
 * in the Welcome does not open.
 */
#include "platform/net/Handshake.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace quorva::net {
namespace {

constexpr std::uint8_t kVersion = 1;
constexpr char kLabel[] = "quorva-net/1";
// Type byte and server ephemeral key; the sealed frame starts at offset 33. With its 25 bytes of
// overhead a Welcome has at least 58 bytes.
constexpr std::size_t kWelcomeHead = 1 + 32;

struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};

struct Keys {
    Key32 clientToServer{};
    Key32 serverToClient{};
};

// HKDF-SHA256 over both agreements, bound to the whole exchange.
std::optional<Keys> deriveKeys(const Key32& es, const Key32& ee, const Key32& clientEphemeral,
                               const Key32& serverEphemeral, const Key32& serverStatic,
                               const std::string& name) {
    // Both ends must join the agreements in this order, es before ee.
    Bytes ikm(es.begin(), es.end());
    ikm.insert(ikm.end(), ee.begin(), ee.end());
    // The label goes in without its terminating zero. Label (12 bytes) and keys (96) have fixed
    // lengths, so the name, the one variable part, starts at offset 108 and the joined bytes can
    // be read in one way only.
    Bytes info(kLabel, kLabel + sizeof kLabel - 1);
    for (const auto* k : {&clientEphemeral, &serverEphemeral, &serverStatic}) {
        info.insert(info.end(), k->begin(), k->end());
    }
    info.insert(info.end(), name.begin(), name.end());

    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    std::uint8_t out[64];
    // Goes in as the number of bytes to derive and comes back as the number written: 32 for each
    // direction.
    std::size_t outLen = sizeof out;
    bool ok =
        ctx && EVP_PKEY_derive_init(ctx.get()) == 1 &&
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1 &&
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), ikm.data(), static_cast<int>(ikm.size())) == 1 &&
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), info.data(), static_cast<int>(info.size())) == 1 &&
        EVP_PKEY_derive(ctx.get(), out, &outLen) == 1 && outLen == sizeof out;
    // Wiped before the result is looked at, so that the failure path clears it too.
    OPENSSL_cleanse(ikm.data(), ikm.size());
    if (!ok) {
        return std::nullopt;
    }
    Keys keys;
    std::memcpy(keys.clientToServer.data(), out, 32);
    std::memcpy(keys.serverToClient.data(), out + 32, 32);
    OPENSSL_cleanse(out, sizeof out);
    return keys;
}

Key32 readKey(std::span<const std::uint8_t> bytes) {
    Key32 k{};
    // Needs at least 32 bytes; both callers check the message size first.
    std::copy(bytes.begin(), bytes.begin() + 32, k.begin());
    return k;
}

}  // namespace

std::optional<ClientHandshake> ClientHandshake::start(const std::string& applicationName,
                                                      const Key32& pinnedServerKey) {
    // The length travels in a single byte, so a longer name could not be described in the Hello.
    if (applicationName.size() > kMaxApplicationName) {
        return std::nullopt;
    }
    auto ephemeral = KeyPair::generate();
    if (!ephemeral) {
        return std::nullopt;
    }
    ClientHandshake h(std::move(*ephemeral), pinnedServerKey, applicationName);
    // Hello is type, version, 32-byte key, name length, name: a three-letter name makes 1 + 1 + 32
    // + 1 + 3 = 38 bytes.
    h.hello_.push_back(static_cast<std::uint8_t>(FrameType::Hello));
    h.hello_.push_back(kVersion);
    const auto& pub = h.ephemeral_.publicKey();
    h.hello_.insert(h.hello_.end(), pub.begin(), pub.end());
    h.hello_.push_back(static_cast<std::uint8_t>(applicationName.size()));
    h.hello_.insert(h.hello_.end(), applicationName.begin(), applicationName.end());
    return h;
}

std::optional<SecureChannel> ClientHandshake::finish(std::span<const std::uint8_t> welcome) const {
    if (welcome.size() < kWelcomeHead + SecureChannel::kOverhead ||
        welcome[0] != static_cast<std::uint8_t>(FrameType::Welcome)) {
        return std::nullopt;
    }
    auto serverEphemeral = readKey(welcome.subspan(1));
    // The server reaches the same es from its long-term private key and the client's ephemeral
    // public key, so a Welcome from a server without that key fails below.
    auto es = ephemeral_.agree(pinned_);
    auto ee = ephemeral_.agree(serverEphemeral);
    if (!es || !ee) {
        return std::nullopt;
    }
    auto keys = deriveKeys(*es, *ee, ephemeral_.publicKey(), serverEphemeral, pinned_, name_);
    if (!keys) {
        return std::nullopt;
    }
    SecureChannel channel(SecureChannel::Side::Client, keys->clientToServer, keys->serverToClient);
    Bytes empty;
    // Opening the frame proves that both ends derived the same keys. It also moves the reliable
    // receive counter to 1, in step with the server's send counter, so this very channel must be
    // the one returned.
    if (!channel.open(kReliableChannel, welcome.subspan(kWelcomeHead), empty) || !empty.empty()) {
        return std::nullopt;
    }
    return channel;
}

std::optional<AcceptedHello> acceptHello(std::span<const std::uint8_t> hello,
                                         const KeyPair& serverKey) {
    // 35 bytes, the last being the name length. The size test must precede the indexing, and the
    // total must match exactly: missing or trailing bytes are refused.
    constexpr std::size_t head = 2 + 32 + 1;
    if (hello.size() < head || hello[0] != static_cast<std::uint8_t>(FrameType::Hello) ||
        hello[1] != kVersion || hello.size() != head + hello[head - 1]) {
        return std::nullopt;
    }
    auto clientEphemeral = readKey(hello.subspan(2));
    std::string name(hello.begin() + head, hello.end());
    auto ephemeral = KeyPair::generate();
    if (!ephemeral) {
        return std::nullopt;
    }
    auto es = serverKey.agree(clientEphemeral);
    auto ee = ephemeral->agree(clientEphemeral);
    if (!es || !ee) {
        return std::nullopt;
    }
    // The public keys go in the client's order, not as "own, then peer"; swapping them would give
    // different keys.
    auto keys =
        deriveKeys(*es, *ee, clientEphemeral, ephemeral->publicKey(), serverKey.publicKey(), name);
    if (!keys) {
        return std::nullopt;
    }
    // Send and receive keys are swapped compared with the client's channel.
    AcceptedHello accepted{
        std::move(name),
        {},
        SecureChannel(SecureChannel::Side::Server, keys->serverToClient, keys->clientToServer)};
    accepted.welcome.push_back(static_cast<std::uint8_t>(FrameType::Welcome));
    const auto& pub = ephemeral->publicKey();
    accepted.welcome.insert(accepted.welcome.end(), pub.begin(), pub.end());
    // Appends the empty frame after the 33 head bytes and uses up counter 0 of the reliable
    // channel; the first frame the server sends later carries 1.
    if (!accepted.channel.seal(kReliableChannel, {}, accepted.welcome)) {
        return std::nullopt;
    }
    return accepted;
}

}  // namespace quorva::net
