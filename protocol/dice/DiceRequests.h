#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/dice/BetItem.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/shared/RequestBuilder.h"
#include "protocol/shared/ServerCodes.h"

// The start of every dice request and the payloads the client makes itself.
namespace quorva::protocol::dice {

// A request of the dice server: key 0 the server kind Dice (a 32-bit
// enumeration value), then key 64 the room id; no sub-code.
RequestBuilder diceRequest(DiceOperationCode code, const std::string& roomId);
// A room-level operation of the dice room (the buy-in 71), the same way.
RequestBuilder diceRequest(RoomOperationCode code, const std::string& roomId);

// A box code or percentage, held as a 32-bit integer, as the byte a payload
// carries; none, with a log line naming the field, outside 0 to 255.
std::optional<std::uint8_t> toPayloadByte(std::int32_t value, std::string_view field);

// A new BetItem with only BetOn and Percent set; none when either does not
// fit its byte (then nothing is to be sent).
std::optional<BetItem> newBetItem(std::int32_t betOn, std::int32_t percent);
// A new MoveItem with only MoveFrom, MoveTo and Percent set; none likewise.
std::optional<MoveItem> newMoveItem(std::int32_t moveFrom, std::int32_t moveTo,
                                    std::int32_t percent);

}  // namespace quorva::protocol::dice
