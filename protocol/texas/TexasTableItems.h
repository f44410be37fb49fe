#pragma once

#include <cstdint>

#include "platform/json/Json.h"
#include "protocol/texas/TexasGiftItems.h"
#include "protocol/texas/TexasSeatItems.h"

// The table as a whole: the status snapshot, a hand's start, turns, board and
// pots, the showdown's face-up cards, and the own bet.
namespace quorva::protocol::texas {

// Reply of Status. Arrays indexed by seat have one entry per server seat,
// null for an empty seat.
struct TexasHoldemStatus {
    std::int32_t TableState = 0;
    json::List<std::optional<PlayerItem>> Players;
    json::List<json::Text> HoldSlotUserName;
    json::List<std::int64_t> ChipPot;
    json::List<std::int32_t> CenterCards;
    json::Text CurrentPlaying;
    std::int64_t TimeRemain = 0;
    std::int32_t DealerIndex = 0;
    std::int32_t SmallBlindIndex = 0;
    std::int32_t BigBlindIndex = 0;
    std::int64_t BigBlindValue = 0;
    std::int64_t MinBet = 0;
    json::List<TexasGiftItem> GiftList;
    json::List<std::int32_t> OwnCards;
    json::List<std::string> OwnAlreadyPeekCard;
    std::int32_t OwnShieldCard = 0;
};

// Payload of StartGame; the StartGame request sends it with every field 0.
struct TexasStartGame {
    std::int32_t TableState = 0;
    std::int32_t DealderIndex = 0;
    std::int32_t SmallBlindIndex = 0;
    std::int32_t BigBlindIndex = 0;
};

struct TexasStepInfo {
    std::optional<PlayerItem> CurrentPlayer;
    std::optional<PlayerItem> PrevPlayer;
};

struct TexasGameInfo {
    json::List<std::int64_t> ChipPots;
    json::List<std::int32_t> CenterCards;
    json::Text CurrentPlaying;
    std::int32_t TableState = 0;
};

struct TexasFlipCardInfo {
    json::List<std::optional<CardItem>> CardItems;
};

// BetType: kBetFold, kBetAmount (check with amount 0, call, bet or raise)
// or kBetAllIn.
struct TexasBetRequest {
    std::int32_t BetType = 0;
    std::int64_t amount = 0;
};

inline constexpr std::int32_t kBetFold = 0;
inline constexpr std::int32_t kBetAmount = 1;
inline constexpr std::int32_t kBetAllIn = 2;

QUORVA_JSON(TexasHoldemStatus, TableState, Players, HoldSlotUserName, ChipPot, CenterCards,
            CurrentPlaying, TimeRemain, DealerIndex, SmallBlindIndex, BigBlindIndex, BigBlindValue,
            MinBet, GiftList, OwnCards, OwnAlreadyPeekCard, OwnShieldCard)
QUORVA_JSON(TexasStartGame, TableState, DealderIndex, SmallBlindIndex, BigBlindIndex)
QUORVA_JSON(TexasStepInfo, CurrentPlayer, PrevPlayer)
QUORVA_JSON(TexasGameInfo, ChipPots, CenterCards, CurrentPlaying, TableState)
QUORVA_JSON(TexasFlipCardInfo, CardItems)
QUORVA_JSON(TexasBetRequest, BetType, amount)

}  // namespace quorva::protocol::texas
