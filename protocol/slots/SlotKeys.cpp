#include "protocol/slots/SlotKeys.h"

#include <cmath>

#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol::slots {
namespace {

const net::Value* value(const net::ParameterTable& parameters, std::uint8_t key,
                        std::string* error) {
    const net::Value* v = parameters.find(key);
    if (v == nullptr && error) {
        *error = "parameter " + std::to_string(key) + " is absent";
    }
    return v;
}

void fail(std::string* error, std::uint8_t key, const std::string& why) {
    if (error) {
        *error = "parameter " + std::to_string(key) + " " + why;
    }
}

}  // namespace

JsonKey<std::vector<ReelItem>> SlotKeys::Strip(int reel) {
    static constexpr SlotParameterKey strips[] = {
        SlotParameterKey::ReelList1, SlotParameterKey::ReelList2, SlotParameterKey::ReelList3,
        SlotParameterKey::ReelList4, SlotParameterKey::ReelList5};
    return JsonKey<std::vector<ReelItem>>(strips[reel < 1 ? 0 : reel > 5 ? 4 : reel - 1]);
}

namespace detail {

std::optional<std::int64_t> readInteger(const net::ParameterTable& parameters, std::uint8_t key,
                                        std::int64_t min, std::int64_t max, std::string* error) {
    const net::Value* v = value(parameters, key, error);
    if (v == nullptr) {
        return std::nullopt;
    }
    const auto number = v->asInt64();
    if (!number) {
        fail(error, key, "is not an integer");
        return std::nullopt;
    }
    if (*number < min || *number > max) {
        fail(error, key, "is out of range: " + std::to_string(*number));
        return std::nullopt;
    }
    return number;
}

}  // namespace detail

std::optional<std::int64_t> read(const net::ParameterTable& parameters, NumberKey key,
                                 std::string* error) {
    const net::Value* v = value(parameters, key.code, error);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (const auto number = v->asInt64()) {
        return number;
    }
    double real = 0;
    if (const auto* d = v->get<double>()) {
        real = *d;
    } else if (const auto* f = v->get<float>()) {
        real = *f;
    } else {
        fail(error, key.code, "is not a number");
        return std::nullopt;
    }
    // Within the 64-bit range; the fraction is dropped.
    if (!std::isfinite(real) || real < -9.2e18 || real > 9.2e18) {
        fail(error, key.code, "is out of range");
        return std::nullopt;
    }
    return static_cast<std::int64_t>(real);
}

std::optional<std::string> read(const net::ParameterTable& parameters, TextKey key,
                                std::string* error) {
    const net::Value* v = value(parameters, key.code, error);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (const auto* text = v->get<std::string>()) {
        return *text;
    }
    fail(error, key.code, "is not a text");
    return std::nullopt;
}

void put(RequestBuilder& request, TextKey key, std::string value) {
    request.put(key.code, net::Value(std::move(value)));
}

RequestBuilder slotRequest(std::uint8_t code, const std::string& roomId) {
    RequestBuilder request(code);
    request.serverType(ServerTypeCode::SlotMachine).put(ParameterKey::RoomId, roomId);
    return request;
}

}  // namespace quorva::protocol::slots
