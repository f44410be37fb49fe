#pragma once

#include <cstdint>

#include "platform/json/Json.h"

namespace quorva::protocol::dice {

// A player's account at the table.
struct DiceUserItem {
    json::Text UserName;
    json::Text UserKey;
    // Bets and moves made in the current game.
    std::int32_t LimitCount = 0;
    std::int64_t Credit = 0;
    std::int64_t BetCredit = 0;
    std::int64_t MoveCredit = 0;
    std::int64_t HoldCredit = 0;
    std::int64_t Fee = 0;
    std::int64_t TotalBuyin = 0;
    std::int64_t TotalFee = 0;
    std::int64_t BetWin = 0;
    std::int64_t MoveWin = 0;
    std::int64_t DealWin = 0;
    std::int64_t TotalWin = 0;
    bool IsContestant = false;
};

QUORVA_JSON(DiceUserItem, UserName, UserKey, LimitCount, Credit, BetCredit, MoveCredit, HoldCredit,
            Fee, TotalBuyin, TotalFee, BetWin, MoveWin, DealWin, TotalWin, IsContestant)

}  // namespace quorva::protocol::dice
