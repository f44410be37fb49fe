#include "platform/net/SecureChannel.h"

#include <openssl/evp.h>

#include <algorithm>

namespace quorva::net {

struct SecureChannel::Cipher {
    struct Free {
        void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, Free> ctx{EVP_CIPHER_CTX_new()};
    bool keyed = false;

    // Keys the context once for one direction; later messages only change the nonce.
    Cipher(const Key32& key, bool encrypt) {
        keyed = ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nullptr,
                                         encrypt ? 1 : 0) == 1;
    }
};

namespace {

using Nonce = std::array<std::uint8_t, 12>;

Nonce makeNonce(std::uint8_t side, std::uint8_t channel, std::uint64_t counter) {
    Nonce n{side, channel, 0, 0};
    for (int i = 0; i < 8; ++i) {
        n[4 + i] = static_cast<std::uint8_t>(counter >> (56 - 8 * i));
    }
    return n;
}

}  // namespace

SecureChannel::SecureChannel(Side side, const Key32& sendKey, const Key32& receiveKey)
    : side_(side),
      send_(std::make_unique<Cipher>(sendKey, true)),
      receive_(std::make_unique<Cipher>(receiveKey, false)) {}

SecureChannel::SecureChannel(SecureChannel&&) noexcept = default;
SecureChannel& SecureChannel::operator=(SecureChannel&&) noexcept = default;
SecureChannel::~SecureChannel() = default;

bool SecureChannel::sealTo(std::uint8_t channel, const std::uint8_t* plaintext, std::size_t size,
                           std::uint8_t* frame) {
    if (channel > 1 || !send_->keyed) {
        return false;
    }
    auto counter = sendCounter_[channel];
    auto nonce = makeNonce(static_cast<std::uint8_t>(side_), channel, counter);
    frame[0] = static_cast<std::uint8_t>(FrameType::Data);
    std::copy(nonce.begin() + 4, nonce.end(), frame + 1);
    auto* body = frame + kHeaderBytes;
    auto* tag = body + size;
    // The context keeps its key and cipher; only the nonce changes. The
    // parameter-based calls cost more than the cipher on short frames.
    auto* ctx = send_->ctx.get();
    int len = 0;
    int fin = 0;
    bool ok = EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, nonce.data()) == 1 &&
              EVP_EncryptUpdate(ctx, nullptr, &len, frame, kHeaderBytes) == 1 &&
              EVP_EncryptUpdate(ctx, body, &len, plaintext, static_cast<int>(size)) == 1 &&
              EVP_EncryptFinal_ex(ctx, body + len, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    if (!ok) {
        return false;
    }
    ++sendCounter_[channel];
    return true;
}

bool SecureChannel::seal(std::uint8_t channel, std::span<const std::uint8_t> plaintext,
                         Bytes& out) {
    auto start = out.size();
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
    if (channel == kReliableChannel ? counter != expected : counter < expected) {
        return false;
    }
    // The peer speaks from the other side.
    auto peerSide = side_ == Side::Client ? Side::Server : Side::Client;
    auto nonce = makeNonce(static_cast<std::uint8_t>(peerSide), channel, counter);
    auto bodySize = frame.size() - kOverhead;
    // The tag control takes a non-const buffer; copy it.
    std::array<std::uint8_t, kTagBytes> tag{};
    std::copy(frame.end() - kTagBytes, frame.end(), tag.begin());
    auto* ctx = receive_->ctx.get();
    int len = 0;
    int fin = 0;
    bool ok = EVP_DecryptInit_ex(ctx, nullptr, nullptr, nullptr, nonce.data()) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, frame.data(), kHeaderBytes) == 1 &&
              EVP_DecryptUpdate(ctx, plaintext, &len, frame.data() + kHeaderBytes,
                                static_cast<int>(bodySize)) == 1 &&
              EVP_DecryptFinal_ex(ctx, plaintext + len, &fin) == 1;
    if (!ok) {
        return false;
    }
    receiveNext_[channel] = counter + 1;
    return true;
}

bool SecureChannel::open(std::uint8_t channel, std::span<const std::uint8_t> frame,
                         Bytes& plaintext) {
    plaintext.resize(frame.size() < kOverhead ? 0 : frame.size() - kOverhead);
    if (!openTo(channel, frame, plaintext.data())) {
        plaintext.clear();
        return false;
    }
    return true;
}

std::optional<std::span<const std::uint8_t>> SecureChannel::openInPlace(
    std::uint8_t channel, std::span<std::uint8_t> frame) {
    if (frame.size() < kOverhead || !openTo(channel, frame, frame.data() + kHeaderBytes)) {
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(frame.data() + kHeaderBytes, frame.size() - kOverhead);
}

}  // namespace quorva::net
