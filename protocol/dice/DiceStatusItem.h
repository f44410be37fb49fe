#pragma once

#include <cstdint>
#include <optional>

#include "platform/json/Json.h"
#include "protocol/dice/DealerItem.h"
#include "protocol/dice/DiceItem.h"
#include "protocol/dice/DiceTourItem.h"

// The table snapshot and its parts.
namespace quorva::protocol::dice {

// The table's setting for the current game.
struct DiceSettingItem {
    std::int64_t CreditRequiredToDeal = 0;
    std::int32_t CurrentGameId = 0;
};

// A point in time as text; read with parseDateText (DateText.h).
struct DateItem {
    json::Text date;
};

struct DiceStatusItem {
    // Seconds of the betting clock.
    std::int32_t GamePlayTime = 30;
    // A DiceStateCode.
    std::uint8_t DiceState = 0;
    std::optional<DealerItem> ServerDealerItem;
    std::optional<DealerItem> PlayerDealerItem;
    std::optional<protocol::dice::DiceWinItem> DiceWinItem1;
    std::optional<protocol::dice::DiceWinItem> DiceWinItem2;
    std::optional<protocol::dice::DiceWinItem> DiceWinItem3;
    std::int32_t totalBetAmount = 0;
    std::optional<protocol::dice::DiceSettingItem> DiceSettingItem;
    std::optional<protocol::dice::DiceTourItem> DiceTourItem;
    std::optional<DateItem> CurrentDateTime;
};

QUORVA_JSON(DiceSettingItem, CreditRequiredToDeal, CurrentGameId)
QUORVA_JSON(DateItem, date)
QUORVA_JSON(DiceStatusItem, GamePlayTime, DiceState, ServerDealerItem, PlayerDealerItem,
            DiceWinItem1, DiceWinItem2, DiceWinItem3, totalBetAmount, DiceSettingItem, DiceTourItem,
            CurrentDateTime)

}  // namespace quorva::protocol::dice
