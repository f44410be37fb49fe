#pragma once

#include <cstdint>

#include "platform/json/Json.h"

// A bet and a move of stakes, as requests send them and events report them.
namespace quorva::protocol::dice {

// One stake on a box; the client sends only BetOn and Percent.
struct BetItem {
    json::Text UserName;
    json::Text UserKey;
    std::int64_t userCredit = 0;
    // A DiceCode.
    std::uint8_t BetOn = 0;
    std::uint8_t Percent = 0;
    // Set by the server.
    std::int64_t Amount = 0;
};

// Stakes moved from one box to another; the client sends MoveFrom, MoveTo and
// Percent.
struct MoveItem {
    json::Text UserName;
    json::Text UserKey;
    std::int64_t UserCredit = 0;
    std::uint8_t Percent = 0;
    // Set by the server.
    std::int64_t Amount = 0;
    // DiceCodes.
    std::uint8_t MoveFrom = 0;
    std::uint8_t MoveTo = 0;
};

QUORVA_JSON(BetItem, UserName, UserKey, userCredit, BetOn, Percent, Amount)
QUORVA_JSON(MoveItem, UserName, UserKey, UserCredit, Percent, Amount, MoveFrom, MoveTo)

}  // namespace quorva::protocol::dice
