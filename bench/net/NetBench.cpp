/*
 * Measures the network layer piece by piece and sets it beside barer counterparts: the request
 * codec beside MessagePack and memcpy, sealing beside direct calls of OpenSSL and libsodium, and
 * whole messages over loopback beside raw ENet. Keys, handshakes and connections are made before
 * the timed loops. The loopback benchmarks drive client and server from one thread, so a wait
 * there is a loop that pumps both ends until a listener's or pair's counter reaches its target.
 */
#include "bench/support/AllocationCounter.h"
#include "bench/support/Checks.h"
#include "platform/net/ClientPeer.h"
#include "platform/net/Codec.h"
#include "platform/net/Handshake.h"
#include "platform/net/ServerHost.h"

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <enet/enet.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sodium.h>
#include <sys/stat.h>
#include <time.h>
#include <msgpack.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorva::net;

// Six parameters that mix three integer widths with three strings, so the codec meets several
// value types in one pass.
ParameterTable typicalRequest() {
    std::string json = R"({"RoomID":"r-1","Message":")";
    // The opening is 27 characters long, so 300 - 27 - 2 = 271 x's are added, and the closing
    // quote and brace bring the string to exactly 300.
    json.append(300 - json.size() - 2, 'x');
    json += "\"}";
    return {{0, Value(std::int32_t{4})},  {35, Value(json)},
            {41, Value(std::uint8_t{2})}, {42, Value("RoomListModule")},
            {64, Value("room-000123")},   {68, Value(std::int64_t{250000})}};
}

// Allocations per iteration since `before`.
void countAllocations(benchmark::State& state, std::size_t before) {
    // The difference spans the whole timed loop, so `before` must be read after the setup. The max
    // keeps the divisor at 1 or more if no iteration ran.
    state.counters["allocs/pass"] =
        static_cast<double>(quorva::bench::allocationCount() - before) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_EncodeDecodeTypicalRequest(benchmark::State& state) {
    auto table = typicalRequest();
    Bytes bytes;
    std::string error;
    // One encoding ahead of the count lets the vector grow to its final size; clear() keeps that
    // capacity, so its growth is not counted as allocations of the loop.
    encodeRequest(71, table, bytes);
    const auto before = quorva::bench::allocationCount();
    for (auto _ : state) {
        bytes.clear();
        encodeRequest(71, table, bytes);
        auto message = decode(bytes, error);
        benchmark::DoNotOptimize(message);
    }
    countAllocations(state, before);
    // The bytes count once a pass, although a pass both writes and reads them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeDecodeTypicalRequest);

// The encoding alone, into a vector as callers of encodeRequest get it, and
// sized first, then written into room someone else owns (as the peers write
// into their packets).
void BM_EncodeTypicalRequest(benchmark::State& state) {
    auto table = typicalRequest();
    Bytes bytes;
    encodeRequest(71, table, bytes);
    const auto before = quorva::bench::allocationCount();
    for (auto _ : state) {
        bytes.clear();
        encodeRequest(71, table, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    countAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeTypicalRequest);

void BM_EncodeTypicalRequestIntoRoom(benchmark::State& state) {
    auto table = typicalRequest();
    // The table doesn't change, so the size asked for again in each pass equals this one and the
    // span fits the room.
    const auto room = std::make_unique<std::uint8_t[]>(*encodedRequestSize(71, table));
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Sizing belongs to the measured cost: a caller must know the size before it can provide
        // the room.
        const auto size = encodedRequestSize(71, table);
        encodeRequestTo(71, table, {room.get(), *size});
        bytes = *size;
        benchmark::DoNotOptimize(room.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeTypicalRequestIntoRoom);

// The same table through MessagePack: packed as a map of integer keys, then
// unpacked and converted into owning values.
using PackedValue = std::variant<std::int64_t, std::string>;

void BM_EncodeDecodeTypicalRequestMsgpack(benchmark::State& state) {
    auto table = typicalRequest();
    std::vector<std::pair<std::uint8_t, PackedValue>> source;
    for (const auto& [key, value] : table) {
        // The three integer widths all become int64 here. Whatever is not an integer must be a
        // string, since the other branch dereferences the string without asking.
        if (auto i = value.asInt64()) {
            source.emplace_back(key, *i);
        } else {
            source.emplace_back(key, *value.get<std::string>());
        }
    }
    msgpack::sbuffer buffer;
    std::size_t bytes = 0;
    auto pass = [&] {
        buffer.clear();
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        // Announces two elements, the number 71 and the map; the reading half below goes straight
        // to index 1 for the map.
        packer.pack_array(2);
        packer.pack_uint8(71);
        packer.pack_map(static_cast<std::uint32_t>(source.size()));
        for (const auto& [key, value] : source) {
            packer.pack_uint8(key);
            if (const auto* i = std::get_if<std::int64_t>(&value)) {
                // MessagePack takes the shortest form that holds the number: 4 needs one byte,
                // 250000 needs five.
                packer.pack(*i);
            } else {
                packer.pack(std::get<std::string>(value));
            }
        }
        // The handle owns the memory behind root and map, so the values are converted into owning
        // ones before it goes out of scope.
        auto handle = msgpack::unpack(buffer.data(), buffer.size());
        const auto& root = handle.get();
        std::vector<std::pair<std::uint8_t, PackedValue>> out;
        const auto& map = root.via.array.ptr[1].via.map;
        out.reserve(map.size);
        for (std::uint32_t i = 0; i < map.size; ++i) {
            const auto& kv = map.ptr[i];
            if (kv.val.type == msgpack::type::STR) {
                out.emplace_back(kv.key.as<std::uint8_t>(), kv.val.as<std::string>());
            } else {
                out.emplace_back(kv.key.as<std::uint8_t>(), kv.val.as<std::int64_t>());
            }
        }
        bytes = buffer.size();
        return out;
    };
    // Grows the buffer before the allocations are counted, as the first encoding does in the codec
    // benchmarks.
    pass();
    const auto before = quorva::bench::allocationCount();
    for (auto _ : state) {
        auto out = pass();
        benchmark::DoNotOptimize(out);
    }
    countAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeDecodeTypicalRequestMsgpack);

// The floor under the codec figures: the encoded bytes are moved without being looked at.
void BM_MemcpyTypicalRequestBytes(benchmark::State& state) {
    Bytes bytes;
    encodeRequest(71, typicalRequest(), bytes);
    Bytes copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MemcpyTypicalRequestBytes);

void BM_SealOpen200Bytes(benchmark::State& state) {
    auto key = *KeyPair::generate();
    // Both halves of the handshake run in memory: acceptHello answers the client's hello with a
    // welcome and a server-side channel, and finish turns that welcome into the client's matching
    // channel.
    auto client = ClientHandshake::start("bench", key.publicKey());
    auto accepted = acceptHello(client->hello(), key);
    auto channel = client->finish(accepted->welcome);
    Bytes plain(200, 'x');
    Bytes sealed;
    Bytes opened;
    for (auto _ : state) {
        sealed.clear();
        channel->seal(kReliableChannel, plain, sealed);
        // A frame is opened before the next one is sealed, so the two channels advance in step.
        accepted->channel.open(kReliableChannel, sealed, opened);
        benchmark::DoNotOptimize(opened.data());
    }
}
BENCHMARK(BM_SealOpen200Bytes);

// Sealing alone, in place, and the floor under it: one AES-256-GCM update of
// the same 200 bytes on a context that is already keyed and has its nonce.
void BM_Seal200BytesInPlace(benchmark::State& state) {
    auto key = *KeyPair::generate();
    auto client = ClientHandshake::start("bench", key.publicKey());
    auto accepted = acceptHello(client->hello(), key);
    auto channel = client->finish(accepted->welcome);
    // Room for 200 bytes of content plus what the channel adds. The buffer is not refilled between
    // passes, so a pass seals what the last one left; the cipher's speed doesn't depend on the
    // byte values.
    Bytes frame(200 + SecureChannel::kOverhead, 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(channel->sealInPlace(kReliableChannel, frame));
    }
}
BENCHMARK(BM_Seal200BytesInPlace);

void BM_CipherUpdateOnly200Bytes(benchmark::State& state) {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 12> nonce{};
    Bytes in(200, 'x');
    Bytes out(200);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data());
    int len = 0;
    for (auto _ : state) {
        // The context runs on as one long stream, with no new nonce, header or tag per pass. That
        // makes this a lower bound for the cipher work, not a way to seal frames.
        EVP_EncryptUpdate(ctx, out.data(), &len, in.data(), static_cast<int>(in.size()));
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
}
BENCHMARK(BM_CipherUpdateOnly200Bytes);

// AES-256-GCM seal and open of a 200-byte frame (9 authenticated header
// bytes, nonce as the channel makes it) by three means, side by side: an EVP
// context kept per direction with only the IV set per frame, libsodium's
// AES-256-GCM on a precomputed key, and libsodium's ChaCha20-Poly1305.
struct FrameFixture {
    std::array<std::uint8_t, 32> key{};
    // Four fixed bytes; the other eight are filled from the counter by next().
    std::array<std::uint8_t, 12> nonce{'C', 0, 0, 0};
    // Bytes 0 to 8 are the header, 9 to 208 the body and 209 to 224 the tag, 225 in all. The
    // ciphers work on the body where it lies, so no second buffer enters the timing.
    Bytes frame = Bytes(9 + 200 + 16, 'x');
    std::uint64_t counter = 0;

    std::uint8_t* header() { return frame.data(); }
    std::uint8_t* body() { return frame.data() + 9; }
    std::uint8_t* tag() { return frame.data() + 9 + 200; }
    // Steps the counter, then writes it big-endian into nonce bytes 4 to 11: 258 becomes six
    // zeros, 1 and 2. A nonce must not repeat under one key with these ciphers, so a new frame
    // needs a new call. The pointer leads into the fixture, and the next call changes the bytes
    // behind it.
    const std::uint8_t* next() {
        ++counter;
        for (int i = 0; i < 8; ++i) {
            nonce[4 + i] = static_cast<std::uint8_t>(counter >> (56 - 8 * i));
        }
        return nonce.data();
    }
};

// A cipher context for one direction, owned by this object and freed with it; evpSeal and evpOpen
// therefore take it by reference.
struct EvpDirection {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EvpDirection(const std::uint8_t* key, bool encrypt) {
        // Sets the cipher and key once and leaves the nonce out. The key expansion is then done
        // before the loop, and a frame has only its nonce to set.
        EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, nullptr, encrypt ? 1 : 0);
    }
    ~EvpDirection() { EVP_CIPHER_CTX_free(ctx); }
};

// Seals the fixture's frame in place and returns false at the first step that fails. The null
// cipher and key keep those already in the context. The order is fixed: the header goes in with a
// null output, which authenticates it without encrypting, then the body, then the final call that
// completes the tag, and only after that can the tag be read. GCM adds no padding, so len is 200
// after the body and the final call writes nothing.
bool evpSeal(EvpDirection& d, FrameFixture& f, const std::uint8_t* nonce) {
    int len = 0;
    int fin = 0;
    return EVP_EncryptInit_ex(d.ctx, nullptr, nullptr, nullptr, nonce) == 1 &&
           EVP_EncryptUpdate(d.ctx, nullptr, &len, f.header(), 9) == 1 &&
           EVP_EncryptUpdate(d.ctx, f.body(), &len, f.body(), 200) == 1 &&
           EVP_EncryptFinal_ex(d.ctx, f.body() + len, &fin) == 1 &&
           EVP_CIPHER_CTX_ctrl(d.ctx, EVP_CTRL_GCM_GET_TAG, 16, f.tag()) == 1;
}

// Mirrors evpSeal, except that the expected tag is handed over before the final call, because that
// call does the comparison. A changed byte in header, body or tag makes it fail. By then the body
// has already been decrypted in place, so its content counts only when this returns true.
bool evpOpen(EvpDirection& d, FrameFixture& f, const std::uint8_t* nonce) {
    int len = 0;
    int fin = 0;
    return EVP_DecryptInit_ex(d.ctx, nullptr, nullptr, nullptr, nonce) == 1 &&
           EVP_CIPHER_CTX_ctrl(d.ctx, EVP_CTRL_GCM_SET_TAG, 16, f.tag()) == 1 &&
           EVP_DecryptUpdate(d.ctx, nullptr, &len, f.header(), 9) == 1 &&
           EVP_DecryptUpdate(d.ctx, f.body(), &len, f.body(), 200) == 1 &&
           EVP_DecryptFinal_ex(d.ctx, f.body() + len, &fin) == 1;
}

void BM_AeadSeal200BytesEvpKeptContext(benchmark::State& state) {
    FrameFixture f;
    EvpDirection d(f.key.data(), true);
    for (auto _ : state) {
        // The body is not restored between passes, so each pass encrypts the previous ciphertext
        // again, at the same cost.
        benchmark::DoNotOptimize(evpSeal(d, f, f.next()));
    }
}
BENCHMARK(BM_AeadSeal200BytesEvpKeptContext);

void BM_AeadSealOpen200BytesEvpKeptContext(benchmark::State& state) {
    FrameFixture f;
    EvpDirection sealer(f.key.data(), true);
    EvpDirection opener(f.key.data(), false);
    bool ok = true;
    for (auto _ : state) {
        // Opening needs the very nonce that sealed the frame, so one call of next() serves both.
        // Opening also brings the body back to its x's for the next pass.
        const auto* nonce = f.next();
        // After a failure the && skips the remaining work, and the result is reported once, behind
        // the loop.
        ok = ok && evpSeal(sealer, f, nonce) && evpOpen(opener, f, nonce);
    }
    if (!ok) {
        quorva::bench::failCheck(state, "a frame did not open");
    }
}
BENCHMARK(BM_AeadSealOpen200BytesEvpKeptContext);

// Holds the key already expanded for AES-GCM, the counterpart of the keyed context in
// EvpDirection.
struct SodiumAesGcm {
    crypto_aead_aes256gcm_state state{};
    explicit SodiumAesGcm(const std::uint8_t* key) { crypto_aead_aes256gcm_beforenm(&state, key); }
};

void BM_AeadSeal200BytesSodiumAesGcm(benchmark::State& state) {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure. It has to come before the availability check, which is needed because libsodium's
    // AES-GCM depends on processor instructions.
    if (sodium_init() < 0 || !crypto_aead_aes256gcm_is_available()) {
        state.SkipWithError("no AES-GCM in libsodium on this processor");
        return;
    }
    FrameFixture f;
    SodiumAesGcm k(f.key.data());
    unsigned long long tagLength = 0;
    for (auto _ : state) {
        // The detached form writes the tag to f.tag() instead of behind the ciphertext, which
        // gives the same frame layout as evpSeal. The null argument is a secret nonce that this
        // cipher doesn't use.
        benchmark::DoNotOptimize(crypto_aead_aes256gcm_encrypt_detached_afternm(
            f.body(), f.tag(), &tagLength, f.body(), 200, f.header(), 9, nullptr, f.next(),
            &k.state));
    }
}
BENCHMARK(BM_AeadSeal200BytesSodiumAesGcm);

void BM_AeadSealOpen200BytesSodiumAesGcm(benchmark::State& state) {
    if (sodium_init() < 0 || !crypto_aead_aes256gcm_is_available()) {
        state.SkipWithError("no AES-GCM in libsodium on this processor");
        return;
    }
    FrameFixture f;
    SodiumAesGcm sealer(f.key.data());
    // A second state from the same key, so that each direction has its own, as with the two EVP
    // contexts.
    SodiumAesGcm opener(f.key.data());
    unsigned long long tagLength = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto* nonce = f.next();
        crypto_aead_aes256gcm_encrypt_detached_afternm(f.body(), f.tag(), &tagLength, f.body(), 200,
                                                       f.header(), 9, nullptr, nonce,
                                                       &sealer.state);
        // libsodium reports a matching tag with 0, where the EVP calls report success with 1.
        ok = ok && crypto_aead_aes256gcm_decrypt_detached_afternm(f.body(), nullptr, f.body(), 200,
                                                                  f.tag(), f.header(), 9, nonce,
                                                                  &opener.state) == 0;
    }
    if (!ok) {
        quorva::bench::failCheck(state, "a frame did not open");
    }
}
BENCHMARK(BM_AeadSealOpen200BytesSodiumAesGcm);

// The ChaCha20-Poly1305 counterpart. It takes the plain key on each call, as there is no expanded
// key to keep, and it needs no special processor instructions, so sodium_init is the only check.
// The ietf variant takes a 12-byte nonce, the length the fixture makes.
void BM_AeadSealOpen200BytesSodiumChaCha20Poly1305(benchmark::State& state) {
    if (sodium_init() < 0) {
        state.SkipWithError("libsodium does not start");
        return;
    }
    FrameFixture f;
    unsigned long long tagLength = 0;
    bool ok = true;
    for (auto _ : state) {
        const auto* nonce = f.next();
        crypto_aead_chacha20poly1305_ietf_encrypt_detached(f.body(), f.tag(), &tagLength, f.body(),
                                                           200, f.header(), 9, nullptr, nonce,
                                                           f.key.data());
        ok = ok && crypto_aead_chacha20poly1305_ietf_decrypt_detached(f.body(), nullptr, f.body(),
                                                                      200, f.tag(), f.header(), 9,
                                                                      nonce, f.key.data()) == 0;
    }
    if (!ok) {
        quorva::bench::failCheck(state, "a frame did not open");
    }
}
BENCHMARK(BM_AeadSealOpen200BytesSodiumChaCha20Poly1305);

// --- our layer over loopback ------------------------------------------------

// Round-trip times of one run: their median and 99th percentile in
// microseconds, as counters.
struct Latencies {
    // One sample for each call of time().
    std::vector<double> us;
    template <class F>
    void time(F&& f) {
        const auto a = std::chrono::steady_clock::now();
        f();
        // The elapsed time is computed before push_back runs, so growth of the vector stays out of
        // the sample, though not out of the benchmark's own time.
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a)
                         .count());
    }
    void report(benchmark::State& state) {
        // With no samples, size() - 1 would wrap around to a huge index.
        if (us.empty()) {
            return;
        }
        // Works on a copy, because nth_element reorders what it is given. The index is rounded
        // down: of 200 samples, the median is index 99 (from 99.5) and the 99th percentile index
        // 197 (from 197.01).
        auto at = [&](double q) {
            auto v = us;
            const auto n = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n), v.end());
            return v[n];
        };
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
    }
};

// The process's socket descriptors.
std::set<int> socketFds() {
    std::set<int> fds;
    // Lists the descriptors through Linux's /proc; if the directory can't be opened, the set stays
    // empty.
    if (DIR* dir = opendir("/proc/self/fd")) {
        while (const dirent* e = readdir(dir)) {
            const int fd = std::atoi(e->d_name);
            struct stat st {};
            // Skips the "." and ".." entries, which atoi would turn into 0. The descriptor that
            // opendir itself holds is listed too, but it is not a socket and drops out here.
            if (e->d_name[0] != '.' && fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode)) {
                fds.insert(fd);
            }
        }
        closedir(dir);
    }
    return fds;
}

// A blocking wait: sleeps until one of the sockets has a datagram (or 10 ms).
void waitReadable(const std::vector<int>& fds) {
    std::vector<pollfd> set;
    for (int fd : fds) {
        set.push_back({fd, POLLIN, 0});
    }
    // The result is not needed: after data, a timeout or an interruption the caller pumps and
    // checks its counter again. The 10 ms limit lets that pump run even when no datagram comes, so
    // lost packets can be sent again.
    poll(set.data(), set.size(), 10);
}

// CPU time this thread spends in f.
template <class F>
double threadCpuNs(F&& f) {
    timespec a{};
    timespec b{};
    // The clock runs only while this thread is on a processor, so sleeping and the work of other
    // threads don't count.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    // Seconds and nanoseconds are subtracted apart, and the second difference may be negative:
    // from 1 s 900,000,000 ns to 2 s 100,000,000 ns is 1e9 - 8e8 = 200,000,000 ns.
    return static_cast<double>(b.tv_sec - a.tv_sec) * 1e9 +
           static_cast<double>(b.tv_nsec - a.tv_nsec);
}

// The server's listener: counts requests and, while reply is set, sends the code and parameters
// straight back. The host is a pointer filled in later, because the server is created with its
// listener and so can't exist before it.
struct Echo : ServerListener {
    ServerHost* host = nullptr;
    std::size_t received = 0;
    bool reply = true;
    bool onClientConnected(ClientId, const std::string&) override { return true; }
    void onOperationRequest(ClientId id, const OperationRequest& r) override {
        ++received;
        if (reply) {
            OperationResponse response;
            response.code = r.code;
            *response.parameters = r.parameters;
            host->sendResponse(id, response);
        }
    }
    void onClientDisconnected(ClientId) override {}
};

// The client's listener. It counts responses without looking at them, which is enough for a
// benchmark that waits for a number of replies.
struct Counter : PeerListener {
    std::size_t responses = 0;
    bool connected = false;
    void debugReturn(DebugLevel, const std::string&) override {}
    void onOperationResponse(const OperationResponse&) override { ++responses; }
    // Follows the latest status, so it turns false again on anything other than Connected.
    void onStatusChanged(StatusCode s) override { connected = s == StatusCode::Connected; }
    void onEvent(const EventData&) override {}
};

// A server and a client in one process, already connected when the constructor returns. The
// listeners are declared before the peers that were given them, so they are destroyed after them.
struct OurPair {
    Echo echo;
    Counter counter;
    std::unique_ptr<ServerHost> server;
    std::unique_ptr<ClientPeer> client;
    // The sockets of both ends, for a blocking wait.
    std::vector<int> sockets;

    OurPair() {
        // Taken before either end exists, so that the sockets of the pair can be found by
        // difference: {3} before and {3, 5, 6} afterwards leaves 5 and 6.
        const auto before = socketFds();
        std::string error;
        server = ServerHost::create(echo, *KeyPair::generate(), {}, error);
        // Must be set before the first pump, since answering a request goes through it.
        echo.host = server.get();
        PeerSettings settings;
        // The key pair is new for each pair of peers, so the client gets the public half from the
        // running server.
        settings.serverKey = server->key().publicHex();
        client = std::make_unique<ClientPeer>(counter, settings);
        client->connect("127.0.0.1:" + std::to_string(server->port()), "bench");
        // connect() only starts the exchange; it moves on when both ends are serviced, so this
        // loop pumps them until the client's listener hears Connected.
        while (!counter.connected) {
            pump();
        }
        for (int fd : socketFds()) {
            if (!before.contains(fd)) {
                sockets.push_back(fd);
            }
        }
    }
    // One pass over both ends. A round trip needs the two, as no other thread is there to service
    // the second.
    void pump() {
        client->service();
        server->service();
    }
};

// Busy polling, or sleeping on the sockets between passes (as a client that
// waits for the network would).
void roundTripOurLayer(benchmark::State& state, bool blocking) {
    OurPair pair;
    ParameterTable small{{0, Value(std::int32_t{1})}, {42, Value("MainModule")}};
    Latencies latencies;
    for (auto _ : state) {
        latencies.time([&] {
            // The target is relative to the running total, so the loop ends with the reply to this
            // request.
            auto want = pair.counter.responses + 1;
            pair.client->sendOperationRequest(43, small);
            // Puts the request on its way at once. In the blocking case the wait comes before the
            // first pump, and with nothing sent it would sleep its full 10 ms.
            pair.client->flush();
            while (pair.counter.responses < want) {
                if (blocking) {
                    waitReadable(pair.sockets);
                }
                pair.pump();
            }
        });
    }
    latencies.report(state);
}

void BM_RoundTripOurLayer(benchmark::State& state) {
    roundTripOurLayer(state, false);
}
BENCHMARK(BM_RoundTripOurLayer)->UseRealTime();

void BM_RoundTripOurLayerBlocking(benchmark::State& state) {
    roundTripOurLayer(state, true);
}
// Real time is used because the sleep in poll takes no CPU time and would otherwise be missing
// from the result.
BENCHMARK(BM_RoundTripOurLayerBlocking)->UseRealTime();

void BM_Throughput200ByteOurLayer(benchmark::State& state) {
    OurPair pair;
    // Without replies the server's own count of requests shows when a batch has arrived.
    pair.echo.reply = false;
    // Header, count, key, tag and length take 10 bytes of the 200.
    ParameterTable message{{35, Value(std::string(190, 'x'))}};
    constexpr int kBatch = 1000;
    double clientNs = 0;
    for (auto _ : state) {
        auto want = pair.echo.received + kBatch;
        // Queuing the batch counts towards the client's CPU time, and so do the service calls
        // below; the server's passes stay outside the timer although they share the thread.
        clientNs += threadCpuNs([&] {
            for (int i = 0; i < kBatch; ++i) {
                pair.client->sendOperationRequest(35, message);
            }
        });
        while (pair.echo.received < want) {
            clientNs += threadCpuNs([&] { pair.client->service(); });
            pair.server->service();
        }
    }
    // Nanoseconds of client CPU per message: 2,000,000 ns for one batch of 1000 gives 2000.
    state.counters["client_ns/msg"] = clientNs / static_cast<double>(state.iterations() * kBatch);
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Counts the 200 encoded bytes of a message, not what sealing and the transport add to them.
    state.SetBytesProcessed(state.iterations() * kBatch * 200);
}
BENCHMARK(BM_Throughput200ByteOurLayer)->UseRealTime();

// --- raw ENet over loopback --------------------------------------------------

struct RawPair {
    // Both hosts are destroyed with the pair. The peer in toServer is part of the client host and
    // is not freed separately.
    ENetHost* server = nullptr;
    ENetHost* client = nullptr;
    ENetPeer* toServer = nullptr;
    std::size_t serverReceived = 0;
    std::size_t clientReceived = 0;
    bool echo = true;

    RawPair() {
        enet_initialize();
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        // Port 0 lets the system choose a free port, so the socket is asked below which one it
        // got.
        address.port = 0;
        // Room for 4 peers with 2 channels each; the zeros set no bandwidth limit in either
        // direction.
        server = enet_host_create(&address, 4, 2, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(server->socket, &bound);
        // The loopback address is set explicitly, so only the port is taken from the socket's
        // answer.
        bound.host = address.host;
        client = enet_host_create(nullptr, 1, 2, 0, 0);
        toServer = enet_host_connect(client, &bound, 2, 0);
        bool connected = false;
        // ENet has no thread of its own: the connection advances only inside enet_host_service, so
        // both hosts are serviced in turn. The server's events are dropped, as no data has been
        // sent yet, and the client's connect event ends the loop.
        while (!connected) {
            ENetEvent ev;
            while (enet_host_service(server, &ev, 0) > 0) {
            }
            while (enet_host_service(client, &ev, 0) > 0) {
                connected |= ev.type == ENET_EVENT_TYPE_CONNECT;
            }
        }
    }
    ~RawPair() {
        enet_host_destroy(client);
        enet_host_destroy(server);
    }
    // The server goes first, so its echo may reach the client within the same pass.
    void pump() {
        pumpServer();
        pumpClient();
    }
    void pumpServer() {
        ENetEvent ev;
        while (enet_host_service(server, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                ++serverReceived;
                if (echo) {
                    // enet_packet_create copies the data with these flags, so the received packet
                    // can be destroyed right after. The new packet belongs to ENet once it is
                    // queued.
                    enet_peer_send(ev.peer, 0,
                                   enet_packet_create(ev.packet->data, ev.packet->dataLength,
                                                      ENET_PACKET_FLAG_RELIABLE));
                }
                enet_packet_destroy(ev.packet);
            }
        }
        // Sends the queued echoes now instead of leaving them for the next service call.
        enet_host_flush(server);
    }
    void pumpClient() {
        ENetEvent ev;
        while (enet_host_service(client, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                ++clientReceived;
                enet_packet_destroy(ev.packet);
            }
        }
        // Acknowledgements of received reliable packets leave with this flush too.
        enet_host_flush(client);
    }
    // Copies the bytes into a reliable packet and queues it on channel 0; a later flush or service
    // call puts it on the wire.
    void send(const Bytes& bytes) {
        enet_peer_send(toServer, 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
};

void roundTripRawEnet(benchmark::State& state, bool blocking) {
    RawPair pair;
    Bytes small;
    // The same request as in roundTripOurLayer, but encoded once ahead of the loop. The timed part
    // then carries ready bytes, with no encoding, sealing or decoding.
    encodeRequest(43, {{0, Value(std::int32_t{1})}, {42, Value("MainModule")}}, small);
    const std::vector<int> sockets{static_cast<int>(pair.server->socket),
                                   static_cast<int>(pair.client->socket)};
    Latencies latencies;
    for (auto _ : state) {
        latencies.time([&] {
            auto want = pair.clientReceived + 1;
            pair.send(small);
            // Sends before the first wait, for the same reason as the flush in roundTripOurLayer.
            enet_host_flush(pair.client);
            while (pair.clientReceived < want) {
                if (blocking) {
                    waitReadable(sockets);
                }
                pair.pump();
            }
        });
    }
    latencies.report(state);
}

void BM_RoundTripRawEnet(benchmark::State& state) {
    roundTripRawEnet(state, false);
}
BENCHMARK(BM_RoundTripRawEnet)->UseRealTime();

void BM_RoundTripRawEnetBlocking(benchmark::State& state) {
    roundTripRawEnet(state, true);
}
BENCHMARK(BM_RoundTripRawEnetBlocking)->UseRealTime();

void BM_Throughput200ByteRawEnet(benchmark::State& state) {
    RawPair pair;
    // Leaves the traffic in one direction, apart from ENet's acknowledgements, to match the other
    // throughput benchmark.
    pair.echo = false;
    // As long as the encoded message of BM_Throughput200ByteOurLayer, but built once, so the
    // difference in client time is the cost of the layer above ENet.
    Bytes message(200, 'x');
    constexpr int kBatch = 1000;
    double clientNs = 0;
    for (auto _ : state) {
        auto want = pair.serverReceived + kBatch;
        // Includes the allocation and copy that enet_packet_create makes for each message.
        clientNs += threadCpuNs([&] {
            for (int i = 0; i < kBatch; ++i) {
                pair.send(message);
            }
        });
        while (pair.serverReceived < want) {
            pair.pumpServer();
            // The client must be pumped as well: it sends what is still queued and takes in the
            // acknowledgements that let further reliable packets go out.
            clientNs += threadCpuNs([&] { pair.pumpClient(); });
        }
    }
    state.counters["client_ns/msg"] = clientNs / static_cast<double>(state.iterations() * kBatch);
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * 200);
}
BENCHMARK(BM_Throughput200ByteRawEnet)->UseRealTime();

}  // namespace
