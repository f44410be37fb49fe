/*
 * Computes SHA-256 digests with OpenSSL's one-shot call and renders them as hex; text is hashed as
 * its raw bytes, so both overloads agree.
 */
#include "platform/assets/Sha256.h"

#include <openssl/evp.h>

namespace quorva::assets {

Digest sha256(std::span<const std::uint8_t> bytes) {
    Digest out{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_sha256(), nullptr);
    return out;
}

Digest sha256(std::string_view text) {
    return sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string toHex(const Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (auto b : digest) {
        // High half first, so the byte 0x4f becomes "4f".
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0f]);
    }
    return out;
}

}  // namespace quorva::assets
