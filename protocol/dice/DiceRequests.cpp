/*
 * Builds the shared head of dice requests and narrows 32-bit box codes and percentages to the
 * bytes that bet and move payloads carry. Both request overloads go through one helper, so the
 * server kind and room id are put the same way for dice and room operations. The payload makers
 * pass their values through toPayloadByte and return an item only when each one fits.
 */
#include "protocol/dice/DiceRequests.h"

#include <limits>

#include "platform/log/Log.h"
#include "platform/net/Value.h"
#include "protocol/shared/ParameterKey.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::protocol::dice {

namespace {

RequestBuilder startRequest(std::uint8_t code, const std::string& roomId) {
    RequestBuilder request(code);
    request.serverType(ServerTypeCode::Dice);
    request.put(ParameterKey::RoomId, net::Value(roomId));
    return request;
}

}  // namespace

RequestBuilder diceRequest(DiceOperationCode code, const std::string& roomId) {
    return startRequest(static_cast<std::uint8_t>(code), roomId);
}

RequestBuilder diceRequest(RoomOperationCode code, const std::string& roomId) {
    return startRequest(static_cast<std::uint8_t>(code), roomId);
}

std::optional<std::uint8_t> toPayloadByte(std::int32_t value, std::string_view field) {
    // The range is tested before the cast because the cast alone would wrap: 300 would become 44
    // and -1 would become 255.
    if (value < 0 || value > std::numeric_limits<std::uint8_t>::max()) {
        log::warning("DiceRequests::toPayloadByte " + std::string(field) + " " +
                     std::to_string(value) + " does not fit a byte; nothing is sent");
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

std::optional<BetItem> newBetItem(std::int32_t betOn, std::int32_t percent) {
    const auto box = toPayloadByte(betOn, "BetOn");
    const auto share = toPayloadByte(percent, "Percent");
    // This tests presence, not the byte itself, so a value of 0 passes. Both conversions have
    // already run, so two bad values give two log lines.
    if (!box || !share) {
        return std::nullopt;
    }
    BetItem item;
    item.BetOn = *box;
    item.Percent = *share;
    return item;
}

std::optional<MoveItem> newMoveItem(std::int32_t moveFrom, std::int32_t moveTo,
                                    std::int32_t percent) {
    const auto from = toPayloadByte(moveFrom, "MoveFrom");
    const auto to = toPayloadByte(moveTo, "MoveTo");
    const auto share = toPayloadByte(percent, "Percent");
    if (!from || !to || !share) {
        return std::nullopt;
    }
    MoveItem item;
    item.MoveFrom = *from;
    item.MoveTo = *to;
    item.Percent = *share;
    return item;
}

}  // namespace quorva::protocol::dice
