/*
 * Exercises the key exchange and the sealed frames wholly in memory, passing the bytes between the
 * two sides by hand. The order is start, acceptHello, then finish, after which each side has its
 * own SecureChannel. A channel remembers how far it has sent and received, so the order in which
 * frames are sealed and opened matters. Several tests try bad frames before the good one to show
 * that a refusal leaves the receiver's position unchanged.
 */
#include "platform/net/Handshake.h"

#include <gtest/gtest.h>

namespace quorva::net {
namespace {

struct Pair {
    SecureChannel client;
    SecureChannel server;
};

// Runs the whole exchange and returns both ends. pinned must be the public half of serverKey, or
// finish yields no channel to return.
Pair handshake(const KeyPair& serverKey, const Key32& pinned, const std::string& name = "app") {
    auto client = ClientHandshake::start(name, pinned);
    EXPECT_TRUE(client);
    auto accepted = acceptHello(client->hello(), serverKey);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(accepted->applicationName, name);
    auto channel = client->finish(accepted->welcome);
    EXPECT_TRUE(channel);
    return {std::move(*channel), std::move(accepted->channel)};
}

// Each call takes the next place in the sender's sequence, so on the reliable channel frames must
// be opened in the order they were sealed.
Bytes seal(SecureChannel& c, std::uint8_t channel, const std::string& text) {
    Bytes out;
    EXPECT_TRUE(c.seal(channel, Bytes(text.begin(), text.end()), out));
    return out;
}

// False means either that the frame was refused or that its text differs. Tests of a refusal pass
// the original text, so that only a refusal can make the result false.
bool opens(SecureChannel& c, std::uint8_t channel, const Bytes& frame, const std::string& text) {
    Bytes plain;
    return c.open(channel, frame, plain) && plain == Bytes(text.begin(), text.end());
}

TEST(Handshake, BothSidesAgreeInBothDirections) {
    auto key = *KeyPair::generate();
    auto [client, server] = handshake(key, key.publicKey());
    // Several rounds, so that both directions are also tried beyond their first frame.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(opens(server, kReliableChannel, seal(client, kReliableChannel, "up"), "up"));
        EXPECT_TRUE(
            opens(client, kReliableChannel, seal(server, kReliableChannel, "down"), "down"));
    }
    // An empty message is still a valid frame.
    EXPECT_TRUE(opens(client, kUnreliableChannel, seal(server, kUnreliableChannel, ""), ""));
}

TEST(Handshake, AServerWithoutThePinnedKeyCannotFinishIt) {
    auto pinned = *KeyPair::generate();
    auto impostor = *KeyPair::generate();
    auto client = ClientHandshake::start("app", pinned.publicKey());
    auto accepted = acceptHello(client->hello(), impostor);
    // The server side accepts the hello even with the wrong key. Only the client can detect the
    // mismatch, when it checks the welcome against its pinned key.
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(client->finish(accepted->welcome));
}

TEST(Handshake, RejectsMalformedOrAlteredMessages) {
    auto key = *KeyPair::generate();
    auto client = ClientHandshake::start("app", key.publicKey());
    auto hello = client->hello();
    struct Row {
        const char* name;
        Bytes hello;
    };
    auto wrongVersion = hello;
    wrongVersion[1] = 2;
    // Bytes beyond the stated name length must cause a refusal, not be ignored.
    auto longerName = hello;
    longerName.push_back('x');
    const Row rows[] = {
        {"empty", {}},
        {"truncated", Bytes(hello.begin(), hello.end() - 1)},
        {"name longer than its length", longerName},
        {"wrong version", wrongVersion},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(acceptHello(row.hello, key));
    }

    auto accepted = acceptHello(hello, key);
    ASSERT_TRUE(accepted);
    // Samples every seventh byte of the welcome, flipping one bit in a fresh copy each time.
    for (std::size_t i = 0; i < accepted->welcome.size(); i += 7) {
        auto altered = accepted->welcome;
        altered[i] ^= 0x01;
        EXPECT_FALSE(client->finish(altered)) << "byte " << i;
    }
    // An overlong name is refused at the start, so no hello is ever made with it.
    EXPECT_FALSE(ClientHandshake::start(std::string(256, 'a'), key.publicKey()));
}

TEST(SecureChannel, DropsReplayedAlteredReorderedAndReflectedFrames) {
    auto key = *KeyPair::generate();
    auto [client, server] = handshake(key, key.publicKey());
    // Both are sealed up front, so second is only acceptable once first has been opened.
    auto first = seal(client, kReliableChannel, "first");
    auto second = seal(client, kReliableChannel, "second");

    EXPECT_FALSE(opens(server, kReliableChannel, second, "second")) << "out of order";
    EXPECT_FALSE(opens(client, kReliableChannel, first, "first")) << "reflected to its sender";
    EXPECT_FALSE(opens(server, kUnreliableChannel, first, "first")) << "moved to another channel";
    auto altered = first;
    altered.back() ^= 0x80;
    EXPECT_FALSE(opens(server, kReliableChannel, altered, "first")) << "altered";
    auto headerAltered = first;
    headerAltered[0] = 9;
    EXPECT_FALSE(opens(server, kReliableChannel, headerAltered, "first")) << "bad type";
    // Compared with empty text, so a cut frame wrongly accepted as an empty message would make
    // this true and fail the test.
    EXPECT_FALSE(opens(server, kReliableChannel, Bytes(first.begin(), first.begin() + 20), ""))
        << "short";

    // Opens despite the refusals above, so none of them moved the receiver's position.
    EXPECT_TRUE(opens(server, kReliableChannel, first, "first"));
    EXPECT_FALSE(opens(server, kReliableChannel, first, "first")) << "replayed";
    EXPECT_TRUE(opens(server, kReliableChannel, second, "second"));
}

TEST(SecureChannel, UnreliableFramesMaySkipButNeverGoBack) {
    auto key = *KeyPair::generate();
    auto [client, server] = handshake(key, key.publicKey());
    auto a = seal(client, kUnreliableChannel, "a");
    auto b = seal(client, kUnreliableChannel, "b");
    auto c = seal(client, kUnreliableChannel, "c");
    // Opening b first skips a, as if it had been lost. From then on only frames newer than b
    // count: a is too old, b is a replay, and c passes.
    EXPECT_TRUE(opens(server, kUnreliableChannel, b, "b"));
    EXPECT_FALSE(opens(server, kUnreliableChannel, a, "a"));
    EXPECT_FALSE(opens(server, kUnreliableChannel, b, "b"));
    EXPECT_TRUE(opens(server, kUnreliableChannel, c, "c"));
}

TEST(SecureChannel, InPlaceFramesMatchCopiedOnesAndRefuseAnyAlteredByte) {
    auto key = *KeyPair::generate();
    auto [client, server] = handshake(key, key.publicKey());
    const std::string text = "in place";
    auto inPlace = [&](SecureChannel& c, std::uint8_t channel) {
        // The caller supplies a buffer of the final size, the overhead plus 8 bytes of text here,
        // with the text placed right after the header. Sealing then fills in the rest around it.
        Bytes frame(SecureChannel::kOverhead + text.size(), 0);
        std::copy(text.begin(), text.end(), frame.begin() + SecureChannel::kHeaderBytes);
        EXPECT_TRUE(c.sealInPlace(channel, frame));
        return frame;
    };
    // Gives a refusal its own marker, so that it cannot be mistaken for an empty message, which
    // yields an empty string.
    auto asText = [](std::optional<std::span<const std::uint8_t>> plain) {
        return plain ? std::string(plain->begin(), plain->end()) : std::string("<dropped>");
    };

    // Each way opens what the other sealed.
    EXPECT_TRUE(opens(server, kReliableChannel, inPlace(client, kReliableChannel), text));
    auto copied = seal(client, kReliableChannel, text);
    EXPECT_EQ(asText(server.openInPlace(kReliableChannel, copied)), text);

    auto frame = inPlace(client, kReliableChannel);
    // Covers every byte of the frame. Each attempt uses a fresh copy, since opening in place may
    // change the buffer.
    for (std::size_t i = 0; i < frame.size(); ++i) {
        auto altered = frame;
        altered[i] ^= 0x01;
        EXPECT_FALSE(server.openInPlace(kReliableChannel, altered)) << "byte " << i;
    }
    EXPECT_EQ(asText(server.openInPlace(kReliableChannel, frame)), text) << "refusals kept state";

    // One byte less than the overhead cannot be a frame. Exactly the overhead, tried below, is the
    // smallest valid one and carries an empty message.
    Bytes tooShort(SecureChannel::kOverhead - 1, 0);
    EXPECT_FALSE(client.sealInPlace(kReliableChannel, tooShort));
    EXPECT_FALSE(server.openInPlace(kReliableChannel, tooShort));
    Bytes empty(SecureChannel::kOverhead, 0);
    EXPECT_TRUE(client.sealInPlace(kUnreliableChannel, empty));
    EXPECT_EQ(asText(server.openInPlace(kUnreliableChannel, empty)), "");
}

TEST(SecureChannel, LongRunsOfFramesOpenInBothDirectionsOnEveryChannel) {
    auto key = *KeyPair::generate();
    auto [client, server] = handshake(key, key.publicKey());
    // Mixes channel, length, content and direction by index. Frame 33, for example, goes from
    // client to server on the unreliable channel with 33 * 37 % 1200 = 21 letters 'h'. Frame 0 is
    // empty.
    for (int i = 0; i < 200; ++i) {
        const auto channel =
            static_cast<std::uint8_t>(i % 3 == 0 ? kUnreliableChannel : kReliableChannel);
        const std::string text(static_cast<std::size_t>(i * 37 % 1200),
                               static_cast<char>('a' + i % 26));
        auto& from = i % 2 ? client : server;
        auto& to = i % 2 ? server : client;
        ASSERT_TRUE(opens(to, channel, seal(from, channel, text), text)) << "frame " << i;
    }
}

TEST(KeyPair, HexFormsRoundTripAndBadHexIsRefused) {
    auto key = *KeyPair::generate();
    auto again = KeyPair::fromPrivateHex(key.privateHex());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->publicKey(), key.publicKey());
    EXPECT_EQ(key32FromHex(key.publicHex()), key.publicKey());
    EXPECT_FALSE(KeyPair::fromPrivateHex("00"));
    // 64 digits is the right length for 32 bytes, so this fails on the characters, while "00"
    // above fails on the length.
    EXPECT_FALSE(key32FromHex(std::string(64, 'g')));
}

}  // namespace
}  // namespace quorva::net
