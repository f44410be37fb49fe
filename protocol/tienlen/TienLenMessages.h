#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "protocol/tienlen/PlayerItem.h"
#include "protocol/tienlen/TienLenCodes.h"

// The payloads of the Tien Len operations and events. Arrays by seat hold one
// entry per seat 0..3, null for an empty seat.
namespace quorva::protocol::tienlen {

template <class T>
using BySeat = json::List<std::optional<T>>;

// The player's move: BetType kBetPlay with the cards ascending, or kBetPass
// with none.
struct TienLenBetInfo {
    std::int32_t BetType = 0;
    CardIds Cards;
};

struct TienLenBuyin {
    std::optional<BuyinInfo> buyinInfo;
};

struct TienLenFlipCardInfo {
    BySeat<CardItem> CardItems;
    BySeat<CardItem> HotCardItems;
    BySeat<CardItem> ClearWinCards;
    bool isClearWin = false;
    bool isClearWinByFiveOrSixDoubles = false;
};

struct TienLenForceCard {
    std::int32_t cardId = 0;
};

struct TienLenGameInfo {
    CardIds LatestCards;
    StateCode TableState{};
};

struct TienLenHoldCreditInfo {
    BySeat<std::string> infos;
};

// A null entry is no transfer; the others keep their order.
struct TienLenMoneyStreamingInfo {
    json::List<std::optional<MoneyStreamingItem>> MoneyStreamingItems;
};

struct TienLenPrivateCardInfo {
    CardIds Cards;
};

struct TienLenProgressiveItem {
    std::int64_t Prize = 0;
    json::Text LastWinName;
};

struct TienLenSitDown {
    std::optional<SitDownInfo> sitDownInfo;
};

struct TienLenStartGame {};

// The table snapshot (reply of Status). ForceCard is a number that is no card
// id when no card is forced.
struct TienLenStatus {
    StateCode TableState{};
    BySeat<PlayerItem> Players;
    CardIds LatestCards;
    json::Text CurrentPlaying;
    json::Text HoldInfo;
    std::int64_t HoldAmount = 0;
    BySeat<std::string> HoldSSlotUserName;
    CardIds OwnCards;
    std::int32_t ForceCard = 0;
    std::int64_t UnSitHolderCredit = 0;
};

// One turn: CurrentPlayer none when no turn begins, PrevPlayer none when a
// new round of play begins.
struct TienLenStepInfo {
    std::optional<PlayerItem> CurrentPlayer;
    std::optional<PlayerItem> PrevPlayer;
};

struct TienLenWin {
    json::Text userKey;
    PlayerStatusCode WinStatus{};
    std::int64_t UserCredit = 0;
};

QUORVA_JSON(TienLenBetInfo, BetType, Cards)
QUORVA_JSON(TienLenBuyin, buyinInfo)
QUORVA_JSON(TienLenFlipCardInfo, CardItems, HotCardItems, ClearWinCards, isClearWin,
            isClearWinByFiveOrSixDoubles)
QUORVA_JSON(TienLenForceCard, cardId)
QUORVA_JSON(TienLenGameInfo, LatestCards, TableState)
QUORVA_JSON(TienLenHoldCreditInfo, infos)
QUORVA_JSON(TienLenMoneyStreamingInfo, MoneyStreamingItems)
QUORVA_JSON(TienLenPrivateCardInfo, Cards)
QUORVA_JSON(TienLenProgressiveItem, Prize, LastWinName)
QUORVA_JSON(TienLenSitDown, sitDownInfo)
QUORVA_JSON(TienLenStartGame)
QUORVA_JSON(TienLenStatus, TableState, Players, LatestCards, CurrentPlaying, HoldInfo, HoldAmount,
            HoldSSlotUserName, OwnCards, ForceCard, UnSitHolderCredit)
QUORVA_JSON(TienLenStepInfo, CurrentPlayer, PrevPlayer)
QUORVA_JSON(TienLenWin, userKey, WinStatus, UserCredit)

}  // namespace quorva::protocol::tienlen
