#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "protocol/texas/TexasGiftItems.h"

// One seat's data, seat changes, buy-ins and hole cards.
namespace quorva::protocol::texas {

struct PlayerItem {
    json::Text UserKey;
    json::Text UserName;
    std::int64_t Credit = 0;
    std::int64_t CurrentBet = 0;
    std::int64_t RemainTime = 0;
    // A KeyStatusPlayer value, or kStatusCall.
    std::int32_t Status = 0;
    std::int64_t TotalMoneyOnTable = 0;
    bool isOnGame = false;
    json::List<TexasGiftItem> StayGifts;
    std::int64_t ThinkingTime = 0;
};

// Index is a server seat. Requests fill only IsSitDown and, when taking a
// seat, Index.
struct SitDownInfo {
    json::Text UserKey;
    json::Text UserName;
    json::Text AvatarKey;
    std::int32_t Index = 0;
    bool IsSitDown = false;
};

// Request of Sit and payload of SitDown; events with rejoin set are ignored.
struct TexasSitDown {
    std::optional<SitDownInfo> sisDownInfo;
    bool rejoin = false;
};

struct BuyinInfo {
    json::Text UserKey;
    std::int64_t Credit = 0;
};

struct TexasBuyin {
    std::optional<texas::BuyinInfo> BuyinInfo;
};

// Two card ids; 0 is a card face down.
struct CardItem {
    std::int32_t Card1 = 0;
    std::int32_t Card2 = 0;
};

QUORVA_JSON(PlayerItem, UserKey, UserName, Credit, CurrentBet, RemainTime, Status,
            TotalMoneyOnTable, isOnGame, StayGifts, ThinkingTime)
QUORVA_JSON(SitDownInfo, UserKey, UserName, AvatarKey, Index, IsSitDown)
QUORVA_JSON(TexasSitDown, sisDownInfo, rejoin)
QUORVA_JSON(BuyinInfo, UserKey, Credit)
QUORVA_JSON(TexasBuyin, BuyinInfo)
QUORVA_JSON(CardItem, Card1, Card2)

}  // namespace quorva::protocol::texas
