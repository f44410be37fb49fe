/*
 * Hashes text and turns it into Base64 cipher text and back, all through OpenSSL's EVP calls.
 * TripleDESC runs runCipher and then the Base64 encoder; DeTripleDESC runs fromBase64 and then
 * runCipher in the other direction, so both share one key derivation and one cipher setup. No
 * state is kept between calls. A failed encryption gives an empty string, a failed decryption
 * gives nullopt.
 */
#include "common/obfuscation/Encrypt.h"

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace quorva::common {
namespace {

using Bytes = std::vector<unsigned char>;

// Lets the unique_ptr release the context on every return path of runCipher, the early failures
// included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// N must be at least the digest length of `md`, because OpenSSL writes the whole digest into
// `out`: 16 bytes for MD5, 20 for SHA-1.
template <std::size_t N>
std::array<std::uint8_t, N> digest(const EVP_MD* md, std::string_view text) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), out.data(), &size, md, nullptr);
    return out;
}

std::optional<Bytes> runCipher(bool encrypt, std::string_view key, const unsigned char* data,
                               std::size_t size) {
    Encrypt::Md5Digest keyBytes = Encrypt::MD5Hash(key);
    CipherContext ctx(EVP_CIPHER_CTX_new());
    // The 16 bytes of an MD5 digest are exactly the two 8-byte keys this cipher takes. ECB uses no
    // initialisation vector, hence the null argument.
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, keyBytes.data(), nullptr,
                                  encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 8 bytes when encrypting, so 8 bytes of input give 16 of output; the 16
    // spare bytes cover that.
    Bytes out(size + 16);
    int written = 0;
    int last = 0;
    // The final call must write after the bytes the update produced. When decrypting it also
    // checks the padding, which is where a wrong key or a length that is not a multiple of 8
    // usually shows up.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

bool isBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

std::optional<Bytes> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // '=' is accepted only in the last two places, and nothing else may follow it: "QQ==" passes,
    // "QQ=Q" does not.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=' && i + 2 >= text.size()) {
            ++padding;
        } else if (padding > 0 || !isBase64Char(c)) {
            return std::nullopt;
        }
    }
    Bytes out(text.size() / 4 * 3);
    int size = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                               static_cast<int>(text.size()));
    if (size < 0) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes, so they are taken off here: "QQ==" decodes to 3
    // bytes, less 2 leaves 1.
    out.resize(static_cast<std::size_t>(size) - padding);
    return out;
}

}  // namespace

Encrypt::Md5Digest Encrypt::MD5Hash(std::string_view text) {
    return digest<16>(EVP_md5(), text);
}

std::string Encrypt::SHA1Key(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t byte : digest<20>(EVP_sha1(), text)) {
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0f];
    }
    return out;
}

std::string Encrypt::TripleDESC(std::string_view key, std::string_view value) {
    auto cipher =
        runCipher(true, key, reinterpret_cast<const unsigned char*>(value.data()), value.size());
    if (!cipher) {
        return {};
    }
    // One more byte for the terminator the encoder writes.
    std::string out(4 * ((cipher->size() + 2) / 3) + 1, '\0');
    // For 8 cipher bytes the buffer is 4 * 3 + 1 = 13; the encoder returns 12, so the resize below
    // drops the terminator.
    int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher->data(),
                               static_cast<int>(cipher->size()));
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::optional<std::string> Encrypt::DeTripleDESC(std::string_view key, std::string_view value) {
    auto cipher = fromBase64(value);
    // Even an empty value enciphers to one full block of padding, so empty cipher text cannot have
    // come from TripleDESC.
    if (!cipher || cipher->empty()) {
        return std::nullopt;
    }
    auto plain = runCipher(false, key, cipher->data(), cipher->size());
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace quorva::common
