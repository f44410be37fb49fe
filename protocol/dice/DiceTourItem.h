/*
 * Holds a tournament's timing, entry rules, costs, prizes and top three players as plain data, and
 * lists its fields for the JSON macro. DiceStatusItem carries it as an optional part of the table
 * snapshot.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "protocol/dice/DiceCodes.h"
#include "protocol/dice/DiceUserItem.h"

namespace quorva::protocol::dice {

// A tournament's settings and state.
struct DiceTourItem {
    DiceTourTypeCode Type = DiceTourTypeCode::Easy;
    // The defaults are in seconds: 100000 is 27 h 46 min 40 s, and 120000 in the next field is 33
    // h 20 min.
    std::int32_t TimeToStartTheTourInSec = 100000;
    std::int32_t TourTimeInSec = 120000;
    std::int32_t TimeLeftToPlay = 0;
    std::int32_t IpLimited = 10;
    bool IsAllowRegister = false;
    bool IsAllowAddCredit = false;
    bool IsRepeatedTour = false;
    bool IsTourStarting = false;
    std::int64_t CostToRegister = 0;
    std::int64_t TotalCostToRegister = 0;
    std::int32_t CostGemToRegister = 0;
    std::int32_t TotalGemCostToRegister = 0;
    std::int64_t TourCredit = 0;
    // This field and the two gem costs are 32-bit, while the credits and prizes around them are
    // 64-bit, so a sum above 2147483647 does not fit here.
    std::int32_t MoreCredit = 0;
    std::int64_t FirstWinnerPrize = 0;
    std::int64_t SecondWinnerPrize = 0;
    std::int64_t ThirdWinnerPrize = 0;
    std::int64_t FirstWinnerGemPrize = 0;
    std::int64_t SecondWinnerGemPrize = 0;
    std::int64_t ThirdWinnerGemPrize = 0;
    // An empty winner means that no player is held for the place, which differs from a present
    // player whose amounts are zero.
    std::optional<DiceUserItem> FirstWinnerItem;
    std::optional<DiceUserItem> SecondWinnerItem;
    std::optional<DiceUserItem> ThirdWinnerItem;
    // The default shares add up to 100 (50 + 30 + 20), but the struct does not enforce that sum
    // when one of them changes.
    std::int32_t Winner1Percent = 50;
    std::int32_t Winner2Percent = 30;
    std::int32_t Winner3Percent = 20;
    json::Text Announcement1 = std::string();
    json::Text Announcement2 = std::string();
    json::Text Announcement3 = std::string();
    std::int64_t DefaultPrizeCoin = 0;
    std::int64_t DefaultPrizeGem = 0;
    // The earliest date when unset.
    json::DateTime TourDateTime;
};

// The macro receives just the names listed here, so a field added to the struct has to be added to
// this list as well.
QUORVA_JSON(DiceTourItem, Type, TimeToStartTheTourInSec, TourTimeInSec, TimeLeftToPlay, IpLimited,
            IsAllowRegister, IsAllowAddCredit, IsRepeatedTour, IsTourStarting, CostToRegister,
            TotalCostToRegister, CostGemToRegister, TotalGemCostToRegister, TourCredit, MoreCredit,
            FirstWinnerPrize, SecondWinnerPrize, ThirdWinnerPrize, FirstWinnerGemPrize,
            SecondWinnerGemPrize, ThirdWinnerGemPrize, FirstWinnerItem, SecondWinnerItem,
            ThirdWinnerItem, Winner1Percent, Winner2Percent, Winner3Percent, Announcement1,
            Announcement2, Announcement3, DefaultPrizeCoin, DefaultPrizeGem, TourDateTime)

}  // namespace quorva::protocol::dice
