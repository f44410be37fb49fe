#include <benchmark/benchmark.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/net/Codec.h"
#include "tests/main/connection/ConnectionFixture.h"

namespace quorva::main::testing {
namespace {

// A room-list reply of about 20 KB: one JSON text of 120 rooms plus the
// routing parameters.
net::OperationResponse roomListReply() {
    std::string rooms = "[";
    for (int i = 0; i < 120; ++i) {
        rooms += (i ? "," : "") + std::string(R"({"RoomID":"room-)") + std::to_string(100000 + i) +
                 R"(","Name":"Table )" + std::to_string(i) +
                 R"(","UserMax":9,"UserCount":4,"Bet":25000,"MinCoin":500000,"Locked":false,)"
                 R"("Owner":{"UserName":"player)" +
                 std::to_string(i) + R"(","Level":12,"Avatar":"a/12.png"}})";
    }
    rooms += "]";
    net::OperationResponse reply;
    reply.code = 43;
    reply.parameters = std::make_shared<net::ParameterTable>(
        net::ParameterTable{{0, net::Value(std::int32_t{0x0304})},
                            {35, net::Value(rooms)},
                            {42, net::Value("RoomListModule")}});
    return reply;
}

// Routes the reply to a registered context with one listener; the log is
// switched off, or on with a sink that drops every line.
void route(benchmark::State& state, bool logOn) {
    log::setSink([](log::Level, std::string_view) {});
    log::setEnabled(logOn);
    Connection c;
    auto service = c.make();
    std::size_t heard = 0;
    c.add("RoomListModule").Dispatcher().addListener(43, [&](const ioc::Event&) { ++heard; });
    const auto reply = roomListReply();
    for (auto _ : state) {
        service->onOperationResponse(reply);
    }
    benchmark::DoNotOptimize(heard);
    log::setEnabled(true);
}

void BM_RouteRoomListReplyLogOff(benchmark::State& state) {
    route(state, false);
}
BENCHMARK(BM_RouteRoomListReplyLogOff);

void BM_RouteRoomListReplyLogOn(benchmark::State& state) {
    route(state, true);
}
BENCHMARK(BM_RouteRoomListReplyLogOn);

// The reference: decoding the same reply from its bytes.
void BM_DecodeRoomListReply(benchmark::State& state) {
    net::Bytes bytes;
    net::encode(roomListReply(), bytes);
    std::string error;
    for (auto _ : state) {
        auto message = net::decode(bytes, error);
        benchmark::DoNotOptimize(message);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeRoomListReply);

}  // namespace
}  // namespace quorva::main::testing
