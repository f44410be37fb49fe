#include "platform/net/ClientPeer.h"
#include "platform/net/Codec.h"
#include "platform/net/Handshake.h"
#include "platform/net/ServerHost.h"

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <cstring>
#include <memory>

namespace {

using namespace quorva::net;

ParameterTable typicalRequest() {
    std::string json = R"({"RoomID":"r-1","Message":")";
    json.append(300 - json.size() - 2, 'x');
    json += "\"}";
    return {{0, Value(std::int32_t{4})},
            {35, Value(json)},
            {42, Value("RoomListModule")},
            {64, Value("room-000123")},
            {68, Value(std::int64_t{250000})}};
}

void BM_EncodeDecodeTypicalRequest(benchmark::State& state) {
    auto table = typicalRequest();
    Bytes bytes;
    std::string error;
    for (auto _ : state) {
        bytes.clear();
        encodeRequest(71, table, bytes);
        auto message = decode(bytes, error);
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EncodeDecodeTypicalRequest);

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
    auto client = ClientHandshake::start("bench", key.publicKey());
    auto accepted = acceptHello(client->hello(), key);
    auto channel = client->finish(accepted->welcome);
    Bytes plain(200, 'x');
    Bytes sealed;
    Bytes opened;
    for (auto _ : state) {
        sealed.clear();
        channel->seal(kReliableChannel, plain, sealed);
        accepted->channel.open(kReliableChannel, sealed, opened);
        benchmark::DoNotOptimize(opened.data());
    }
}
BENCHMARK(BM_SealOpen200Bytes);

// --- our layer over loopback ------------------------------------------------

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

struct Counter : PeerListener {
    std::size_t responses = 0;
    bool connected = false;
    void debugReturn(DebugLevel, const std::string&) override {}
    void onOperationResponse(const OperationResponse&) override { ++responses; }
    void onStatusChanged(StatusCode s) override { connected = s == StatusCode::Connected; }
    void onEvent(const EventData&) override {}
};

struct OurPair {
    Echo echo;
    Counter counter;
    std::unique_ptr<ServerHost> server;
    std::unique_ptr<ClientPeer> client;

    OurPair() {
        std::string error;
        server = ServerHost::create(echo, *KeyPair::generate(), {}, error);
        echo.host = server.get();
        PeerSettings settings;
        settings.serverKey = server->key().publicHex();
        client = std::make_unique<ClientPeer>(counter, settings);
        client->connect("127.0.0.1:" + std::to_string(server->port()), "bench");
        while (!counter.connected) {
            pump();
        }
    }
    void pump() {
        client->service();
        server->service();
    }
};

void BM_RoundTripOurLayer(benchmark::State& state) {
    OurPair pair;
    ParameterTable small{{0, Value(std::int32_t{1})}, {42, Value("MainModule")}};
    for (auto _ : state) {
        auto want = pair.counter.responses + 1;
        pair.client->sendOperationRequest(43, small);
        while (pair.counter.responses < want) {
            pair.pump();
        }
    }
}
BENCHMARK(BM_RoundTripOurLayer)->UseRealTime();

void BM_Throughput200ByteOurLayer(benchmark::State& state) {
    OurPair pair;
    pair.echo.reply = false;
    // Header, count, key, tag and length take 10 bytes of the 200.
    ParameterTable message{{35, Value(std::string(190, 'x'))}};
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        auto want = pair.echo.received + kBatch;
        for (int i = 0; i < kBatch; ++i) {
            pair.client->sendOperationRequest(35, message);
        }
        while (pair.echo.received < want) {
            pair.pump();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * 200);
}
BENCHMARK(BM_Throughput200ByteOurLayer)->UseRealTime();

// --- raw ENet over loopback --------------------------------------------------

struct RawPair {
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
        address.port = 0;
        server = enet_host_create(&address, 4, 2, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(server->socket, &bound);
        bound.host = address.host;
        client = enet_host_create(nullptr, 1, 2, 0, 0);
        toServer = enet_host_connect(client, &bound, 2, 0);
        bool connected = false;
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
    void pump() {
        ENetEvent ev;
        while (enet_host_service(server, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                ++serverReceived;
                if (echo) {
                    enet_peer_send(ev.peer, 0,
                                   enet_packet_create(ev.packet->data, ev.packet->dataLength,
                                                      ENET_PACKET_FLAG_RELIABLE));
                }
                enet_packet_destroy(ev.packet);
            }
        }
        enet_host_flush(server);
        while (enet_host_service(client, &ev, 0) > 0) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                ++clientReceived;
                enet_packet_destroy(ev.packet);
            }
        }
        enet_host_flush(client);
    }
    void send(const Bytes& bytes) {
        enet_peer_send(toServer, 0,
                       enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
};

void BM_RoundTripRawEnet(benchmark::State& state) {
    RawPair pair;
    Bytes small;
    encodeRequest(43, {{0, Value(std::int32_t{1})}, {42, Value("MainModule")}}, small);
    for (auto _ : state) {
        auto want = pair.clientReceived + 1;
        pair.send(small);
        while (pair.clientReceived < want) {
            pair.pump();
        }
    }
}
BENCHMARK(BM_RoundTripRawEnet)->UseRealTime();

void BM_Throughput200ByteRawEnet(benchmark::State& state) {
    RawPair pair;
    pair.echo = false;
    Bytes message(200, 'x');
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        auto want = pair.serverReceived + kBatch;
        for (int i = 0; i < kBatch; ++i) {
            pair.send(message);
        }
        while (pair.serverReceived < want) {
            pair.pump();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * 200);
}
BENCHMARK(BM_Throughput200ByteRawEnet)->UseRealTime();

}  // namespace
