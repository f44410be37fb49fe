#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

// The golden pot.
namespace quorva::protocol::dice {

// One player of the pot's list.
struct DiceProgressiveUserItem {
    json::Text UserName;
    json::Text UserKey;
    std::int32_t WinCount = 0;
    std::int64_t WinPrize = 0;
};

// The pot; a client-made one has no list of players.
struct DiceProgressiveItem {
    std::int64_t Prize = 0;
    std::int64_t PrizeToUpdate = 0;
    std::int64_t PrizeDefault = 0;
    std::int32_t HitCountToWin = 5;
    std::optional<DiceProgressiveUserItem> WinnerUser;
    json::Text PrizeKey = std::string("dice-golden-pot");
    json::Text DefaultPrizeKey = std::string("dice-golden-pot-default");
    json::Text HitWinKey = std::string("dice-golden-hit-win");
    json::List<DiceProgressiveUserItem> Users;
};

QUORVA_JSON(DiceProgressiveUserItem, UserName, UserKey, WinCount, WinPrize)
QUORVA_JSON(DiceProgressiveItem, Prize, PrizeToUpdate, PrizeDefault, HitCountToWin, WinnerUser,
            PrizeKey, DefaultPrizeKey, HitWinKey, Users)

}  // namespace quorva::protocol::dice
