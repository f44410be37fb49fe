/*
 * Keeps one dealer's credit, stakes and winnings as plain data with a JSON form. DiceKeys uses
 * this one type for both dealers, under separate keys.
 */
#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "protocol/dice/DiceCodes.h"

namespace quorva::protocol::dice {

// A dealer's account at the table: the house dealer or the player dealer.
struct DealerItem {
    DiceDealerTypeCode DealerTypeCode = DiceDealerTypeCode::Player;
    json::Text UserName;
    json::Text Userkey;
    std::int64_t Credit = 0;
    std::int64_t TotalBetAmount = 0;
    std::int64_t BetCredit = 0;
    std::int64_t BetWin = 0;
    std::int64_t MoveCredit = 0;
    std::int64_t MoveHold = 0;
    std::int64_t MoveWin = 0;
    std::int64_t DealWin = 0;
    std::int64_t TotalWin = 0;
    std::int64_t SecurityDeposit = 0;
    std::int64_t Fee = 0;
    std::int64_t ExtraCredit = 0;
};

// Names each field of the struct, so a new field belongs here too. Userkey has a small k, unlike
// UserKey in BetItem.
QUORVA_JSON(DealerItem, DealerTypeCode, UserName, Userkey, Credit, TotalBetAmount, BetCredit,
            BetWin, MoveCredit, MoveHold, MoveWin, DealWin, TotalWin, SecurityDeposit, Fee,
            ExtraCredit)

}  // namespace quorva::protocol::dice
