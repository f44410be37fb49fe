#pragma once

#include <cstdint>

#include "platform/json/Json.h"

// The showdown result, pot by pot.
namespace quorva::protocol::texas {

struct CardWin {
    json::List<std::int32_t> Cards;
};

struct PlayerWin {
    json::Text UserKey;
    std::optional<texas::CardWin> CardWin;
    std::int64_t CreditWin = 0;
    std::int64_t Credit = 0;
    // A TexasHandRank value; other values name no rank.
    std::int32_t Status = 0;
};

// PotIndex indexes the table's pot list.
struct WinInfo {
    json::List<PlayerWin> PlayerWins;
    std::int32_t PotIndex = 0;
};

struct TexasCalculatingInfo {
    json::List<WinInfo> WinInfos;
};

QUORVA_JSON(CardWin, Cards)
QUORVA_JSON(PlayerWin, UserKey, CardWin, CreditWin, Credit, Status)
QUORVA_JSON(WinInfo, PlayerWins, PotIndex)
QUORVA_JSON(TexasCalculatingInfo, WinInfos)

}  // namespace quorva::protocol::texas
