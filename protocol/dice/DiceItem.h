#pragma once

#include <cstdint>

#include "platform/json/Json.h"

// Boxes, drawn dice, past games and results.
namespace quorva::protocol::dice {

// One bet box and the coins staked on it in the current game.
struct DiceItem {
    json::Text Name;
    // A DiceCode 1 to 8.
    std::uint8_t ID = 0;
    std::int64_t Amount = 0;
};

// One drawn die: its face, 1 to 6.
struct DiceWinItem {
    std::int32_t WhichDice = 0;
};

// One past game of the result history.
struct HistoryItem {
    std::int32_t GameId = 0;
    std::uint8_t Win1 = 0;
    std::uint8_t Win2 = 0;
    std::uint8_t Win3 = 0;
};

// One player's result of a game.
struct WinItem {
    json::Text UserName;
    json::Text UserKey;
    // The credit after the settlement.
    std::int64_t UserCredit = 0;
    std::int64_t BetWin = 0;
    std::int64_t MoveWin = 0;
    std::int64_t DealWin = 0;
    std::int64_t Fee = 0;
    std::int64_t TotalWin = 0;
};

QUORVA_JSON(DiceItem, Name, ID, Amount)
QUORVA_JSON(DiceWinItem, WhichDice)
QUORVA_JSON(HistoryItem, GameId, Win1, Win2, Win3)
QUORVA_JSON(WinItem, UserName, UserKey, UserCredit, BetWin, MoveWin, DealWin, Fee, TotalWin)

}  // namespace quorva::protocol::dice
