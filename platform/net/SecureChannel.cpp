/*
 * Seals and opens the Data frames of one connection. seal and sealInPlace end in sealTo, open and
 * openInPlace in openTo; these two handle counters and nonces and leave the encryption to Cipher.
 * A frame is a type byte, eight counter bytes, the encrypted body and a 16-byte tag, which covers
 * the nine header bytes too. Counters are kept per channel, advance only on success and have no
 * lock, so calls on one object must not overlap.
 */
#include "platform/net/SecureChannel.h"

#include <openssl/evp.h>
#include <sodium.h>

#include <algorithm>

namespace quorva::net {
namespace {

using Nonce = std::array<std::uint8_t, 12>;

// GCM must not use a nonce twice under one key. Both channels of a direction share a key and count
// from 0, so the channel byte keeps their nonces apart. The counter is stored big-endian: 258 puts
// 1 in n[10] and 2 in n[11].
Nonce makeNonce(std::uint8_t side, std::uint8_t channel, std::uint64_t counter) {
    Nonce n{side, channel, 0, 0};
    for (int i = 0; i < 8; ++i) {
        n[4 + i] = static_cast<std::uint8_t>(counter >> (56 - 8 * i));
    }
    return n;
}

// libsodium's AES-256-GCM needs the processor's AES and carry-less multiply.
bool sodiumAesGcm() {
    // sodium_init returns 1 when it already ran, hence >= 0. It must come first, since it detects
    // the processor features asked for next.
    static const bool available = sodium_init() >= 0 && crypto_aead_aes256gcm_is_available() != 0;
    return available;
}

}  // namespace

// One direction's AES-256-GCM, keyed once: libsodium's precomputed key where
// the processor allows it (a frame then costs no set-up beyond its nonce),
// else an OpenSSL context whose frames set only the nonce. Both make the same
// frames.
struct SecureChannel::Cipher {
    struct Free {
        void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    };
    crypto_aead_aes256gcm_state precomputed{};
    // Null selects the libsodium branch in seal and open.
    std::unique_ptr<EVP_CIPHER_CTX, Free> ctx;
    // The constructor's only sign of failure. If no OpenSSL context could be made, ctx is null and
    // seal would take the libsodium branch with a key never set; sealTo and openTo therefore test
    // this first.
    bool keyed = false;

    Cipher(const Key32& key, bool encrypt) {
        if (sodiumAesGcm()) {
            keyed = crypto_aead_aes256gcm_beforenm(&precomputed, key.data()) == 0;
            return;
        }
        ctx.reset(EVP_CIPHER_CTX_new());
        keyed = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nullptr,
                                         encrypt ? 1 : 0) == 1;
    }

    // body (size bytes) is encrypted where it lies; header is authenticated.
    bool seal(const Nonce& nonce, const std::uint8_t* header, std::uint8_t* body, std::size_t size,
              std::uint8_t* tag) {
        if (!ctx) {
            unsigned long long tagBytes = 0;
            return crypto_aead_aes256gcm_encrypt_detached_afternm(body, tag, &tagBytes, body, size,
                                                                  header, kHeaderBytes, nullptr,
                                                                  nonce.data(), &precomputed) == 0;
        }
        int len = 0;
        int fin = 0;
        auto* c = ctx.get();
        // Null cipher and key keep those set by the constructor; only the nonce changes. The
        // header goes in with a null output, which marks it as authenticated data, and must
        // precede the body. The tag can be read only after the final step.
        return EVP_EncryptInit_ex(c, nullptr, nullptr, nullptr, nonce.data()) == 1 &&
               EVP_EncryptUpdate(c, nullptr, &len, header, kHeaderBytes) == 1 &&
               EVP_EncryptUpdate(c, body, &len, body, static_cast<int>(size)) == 1 &&
               EVP_EncryptFinal_ex(c, body + len, &fin) == 1 &&
               EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    }

    // Decrypts in (size bytes) into out, which may be in itself.
    bool open(const Nonce& nonce, const std::uint8_t* header, const std::uint8_t* in,
              std::size_t size, const std::uint8_t* tag, std::uint8_t* out) {
        if (!ctx) {
            return crypto_aead_aes256gcm_decrypt_detached_afternm(out, nullptr, in, size, tag,
                                                                  header, kHeaderBytes,
                                                                  nonce.data(), &precomputed) == 0;
        }
        // The tag control takes a non-const buffer; copy it.
        std::array<std::uint8_t, kTagBytes> expected{};
        std::copy(tag, tag + kTagBytes, expected.begin());
        int len = 0;
        int fin = 0;
        auto* c = ctx.get();
        // The tag is compared in the final step, after out has been written. On false the output
        // must therefore be thrown away, as open and openInPlace do.
        return EVP_DecryptInit_ex(c, nullptr, nullptr, nullptr, nonce.data()) == 1 &&
               EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, kTagBytes, expected.data()) == 1 &&
               EVP_DecryptUpdate(c, nullptr, &len, header, kHeaderBytes) == 1 &&
               EVP_DecryptUpdate(c, out, &len, in, static_cast<int>(size)) == 1 &&
               EVP_DecryptFinal_ex(c, out + len, &fin) == 1;
    }
};

SecureChannel::SecureChannel(Side side, const Key32& sendKey, const Key32& receiveKey)
    : side_(side),
      send_(std::make_unique<Cipher>(sendKey, true)),
      receive_(std::make_unique<Cipher>(receiveKey, false)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete Cipher to destroy
// it.
SecureChannel::SecureChannel(SecureChannel&&) noexcept = default;
SecureChannel& SecureChannel::operator=(SecureChannel&&) noexcept = default;
SecureChannel::~SecureChannel() = default;

bool SecureChannel::sealTo(std::uint8_t channel, const std::uint8_t* plaintext, std::size_t size,
                           std::uint8_t* frame) {
    // The counter arrays have two entries, so a channel above 1 must not reach them.
    if (channel > 1 || !send_->keyed) {
        return false;
    }
    const auto counter = sendCounter_[channel];
    const auto nonce = makeNonce(static_cast<std::uint8_t>(side_), channel, counter);
    frame[0] = static_cast<std::uint8_t>(FrameType::Data);
    // Only the counter travels. The receiver adds side and channel from its own knowledge, so a
    // frame moved to the other channel or sent back to its sender does not open.
    std::copy(nonce.begin() + 4, nonce.end(), frame + 1);
    auto* body = frame + kHeaderBytes;
    // sealInPlace passes the body itself, which needs no copy; an empty plaintext may have a null
    // pointer.
    if (body != plaintext && size != 0) {
        std::copy(plaintext, plaintext + size, body);
    }
    if (!send_->seal(nonce, frame, body, size, body + size)) {
        return false;
    }
    // Counts only frames that were made: the reliable receiver wants each number in turn, and a
    // gap would stop it.
    ++sendCounter_[channel];
    return true;
}

bool SecureChannel::seal(std::uint8_t channel, std::span<const std::uint8_t> plaintext,
                         Bytes& out) {
    auto start = out.size();
    // May reallocate out, so plaintext must not point into it. On failure the old length is
    // restored and earlier content is kept.
    out.resize(start + kOverhead + plaintext.size());
    if (!sealTo(channel, plaintext.data(), plaintext.size(), out.data() + start)) {
        out.resize(start);
        return false;
    }
    return true;
}

bool SecureChannel::sealInPlace(std::uint8_t channel, std::span<std::uint8_t> frame) {
    if (frame.size() < kOverhead) {
        return false;
    }
    // A 30-byte frame has room for 30 - 25 = 5 bytes of plaintext.
    auto size = frame.size() - kOverhead;
    return sealTo(channel, frame.data() + kHeaderBytes, size, frame.data());
}

bool SecureChannel::openTo(std::uint8_t channel, std::span<const std::uint8_t> frame,
                           std::uint8_t* plaintext) {
    if (channel > 1 || frame.size() < kOverhead ||
        frame[0] != static_cast<std::uint8_t>(FrameType::Data) || !receive_->keyed) {
        return false;
    }
    std::uint64_t counter = 0;
    for (int i = 0; i < 8; ++i) {
        counter = counter << 8 | frame[1 + i];
    }
    auto expected = receiveNext_[channel];
    // With 5 expected, the reliable channel takes 5 alone. The unreliable one takes 5 or more:
    // after 9 it expects 10, so a late 7 is dropped.
    if (channel == kReliableChannel ? counter != expected : counter < expected) {
        return false;
    }
    // The peer speaks from the other side.
    auto peerSide = side_ == Side::Client ? Side::Server : Side::Client;
    auto nonce = makeNonce(static_cast<std::uint8_t>(peerSide), channel, counter);
    auto bodySize = frame.size() - kOverhead;
    if (!receive_->open(nonce, frame.data(), frame.data() + kHeaderBytes, bodySize,
                        frame.data() + kHeaderBytes + bodySize, plaintext)) {
        return false;
    }
    // Moves only after the tag was verified; otherwise an altered counter could push the expected
    // number ahead and cause genuine frames to be dropped.
    receiveNext_[channel] = counter + 1;
    return true;
}

bool SecureChannel::open(std::uint8_t channel, std::span<const std::uint8_t> frame,
                         Bytes& plaintext) {
    // The size test keeps the unsigned subtraction from wrapping; openTo then refuses the short
    // frame. As plaintext is resized before frame is read, frame must not lie inside it.
    plaintext.resize(frame.size() < kOverhead ? 0 : frame.size() - kOverhead);
    if (!openTo(channel, frame, plaintext.data())) {
        plaintext.clear();
        return false;
    }
    return true;
}

std::optional<std::span<const std::uint8_t>> SecureChannel::openInPlace(
    std::uint8_t channel, std::span<std::uint8_t> frame) {
    // Tested here as well as in openTo, because the pointer past the header is formed before that
    // call. The returned span is valid only as long as the frame's buffer.
    if (frame.size() < kOverhead || !openTo(channel, frame, frame.data() + kHeaderBytes)) {
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(frame.data() + kHeaderBytes, frame.size() - kOverhead);
}

}  // namespace quorva::net
