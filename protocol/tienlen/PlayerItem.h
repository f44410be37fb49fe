#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Json.h"
#include "protocol/tienlen/TienLenCodes.h"

// The seat records of a Tien Len table. Card arrays hold the server's card
// ids as they arrive; the game turns them into cards.
namespace quorva::protocol::tienlen {

using CardIds = json::List<std::int32_t>;

// One seat's record. PlayingCards: the cards just played, none after a pass.
// isOnLine: still in the current round of play; isOnLineByHotCard: let back
// in by a hot group.
struct PlayerItem {
    json::Text UserKey;
    json::Text UserName;
    json::Text AvatarKey;
    json::Text GenderKey;
    std::int64_t HoldCredit = 0;
    std::int64_t BuyInCredit = 0;
    std::int64_t RemainTime = 0;
    std::int32_t RemainCards = 0;
    CardIds PlayingCards;
    PlayerStatusCode Status{};
    bool isOnGame = false;
    std::int64_t ThinkingTime = 0;
    bool isOnLine = false;
    bool isOnLineByHotCard = false;
};

// A seat taken (isSitDown true) or left, with the seat's credit.
struct SitDownInfo {
    json::Text UserKey;
    json::Text UserName;
    std::int32_t index = 0;
    bool isSitDown = false;
    std::int64_t BuyInCredit = 0;
};

// A seat's new credit at the table.
struct BuyinInfo {
    json::Text UserKey;
    std::int32_t index = 0;
    std::int64_t Credit = 0;
};

// The cards one seat shows at the end of a game.
struct CardItem {
    CardIds Cards;
};

// One transfer; From and To are seats, or kHouseSide.
struct MoneyStreamingItem {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int64_t Credit = 0;
    std::int64_t FromCurrentCredit = 0;
    std::int64_t ToCurrentCredit = 0;
    MoneyStreamingCode Status{};
    json::Text Message;
};

QUORVA_JSON(PlayerItem, UserKey, UserName, AvatarKey, GenderKey, HoldCredit, BuyInCredit,
            RemainTime, RemainCards, PlayingCards, Status, isOnGame, ThinkingTime, isOnLine,
            isOnLineByHotCard)
QUORVA_JSON(SitDownInfo, UserKey, UserName, index, isSitDown, BuyInCredit)
QUORVA_JSON(BuyinInfo, UserKey, index, Credit)
QUORVA_JSON(CardItem, Cards)
QUORVA_JSON(MoneyStreamingItem, From, To, Credit, FromCurrentCredit, ToCurrentCredit, Status,
            Message)

}  // namespace quorva::protocol::tienlen
