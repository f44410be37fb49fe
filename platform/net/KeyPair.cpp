/*
 * Makes X25519 key pairs, converts keys to and from hex and computes shared secrets through
 * OpenSSL. generate and fromPrivateHex fill the private half and then call derivePublic, so a pair
 * they return has a matching public half. A pair stores just the two raw arrays; OpenSSL key
 * objects are built from them for each operation and freed by the deleters.
 */
#include "platform/net/KeyPair.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace quorva::net {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct PkeyCtxFree {
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

int nibble(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string toHex(const std::uint8_t* data, std::size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // High half first: 0x2f becomes "2f".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<Key32> key32FromHex(std::string_view hex) {
    // Drops line ends and spaces at the end, as in a key read from a text file; leading ones make
    // the key invalid.
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r' || hex.back() == ' ')) {
        hex.remove_suffix(1);
    }
    // Exactly 64 digits, which also keeps the index 2 * i + 1 within the text.
    if (hex.size() != 64) {
        return std::nullopt;
    }
    Key32 k{};
    for (std::size_t i = 0; i < 32; ++i) {
        int hi = nibble(hex[2 * i]);
        int lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        // "a5" gives hi 10 and lo 5, so 10 * 16 + 5 = 165.
        k[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return k;
}

std::optional<KeyPair> KeyPair::generate() {
    KeyPair kp;
    // Draws fresh bytes again when no public key comes out of them; only a failing random source
    // gives none.
    do {
        if (RAND_bytes(kp.private_.data(), static_cast<int>(kp.private_.size())) != 1) {
            return std::nullopt;
        }
    } while (!kp.derivePublic());
    return kp;
}

std::optional<KeyPair> KeyPair::fromPrivateHex(std::string_view hex) {
    auto k = key32FromHex(hex);
    if (!k) {
        return std::nullopt;
    }
    KeyPair kp;
    kp.private_ = *k;
    // The copy in kp is wiped by its destructor, this one has to be wiped here.
    OPENSSL_cleanse(k->data(), k->size());
    if (!kp.derivePublic()) {
        return std::nullopt;
    }
    return kp;
}

bool KeyPair::derivePublic() {
    Pkey key(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, private_.data(), private_.size()));
    // Holds the buffer size on entry and the bytes written afterwards.
    std::size_t n = public_.size();
    return key && EVP_PKEY_get_raw_public_key(key.get(), public_.data(), &n) == 1 &&
           n == public_.size();
}

KeyPair::~KeyPair() {
    // Each copy of a pair wipes its own array. OPENSSL_cleanse is used because a plain memset
    // before destruction may be optimised away.
    OPENSSL_cleanse(private_.data(), private_.size());
}

std::string KeyPair::publicHex() const {
    return toHex(public_.data(), public_.size());
}
std::string KeyPair::privateHex() const {
    return toHex(private_.data(), private_.size());
}

std::optional<Key32> KeyPair::agree(const Key32& peerPublic) const {
    Pkey own(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, private_.data(), private_.size()));
    Pkey peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublic.data(),
                                          peerPublic.size()));
    if (!own || !peer) {
        return std::nullopt;
    }
    PkeyCtx ctx(EVP_PKEY_CTX_new(own.get(), nullptr));
    Key32 secret{};
    std::size_t n = secret.size();
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 ||
        EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1 ||
        EVP_PKEY_derive(ctx.get(), secret.data(), &n) != 1 || n != secret.size()) {
        return std::nullopt;
    }
    // A low-order peer key gives all zeros whatever the private key is, so such a result would
    // hold no secret. The bytes are ORed without an early exit, so the time taken does not depend
    // on their values.
    std::uint8_t any = 0;
    for (auto b : secret) {
        any |= b;
    }
    if (any == 0) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace quorva::net
