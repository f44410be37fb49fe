#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

// Message objects of the slot machine server, written and read under their
// declared names in declaration order.
namespace quorva::protocol::slots {

struct SpinItem {
    json::Text MachineId;
    json::Text UserKey;
    json::Text UserName;
    // The bet level as a PayTypes number, not an amount.
    std::int64_t BetCreditPerLine = 0;
    std::int64_t TotalWinAmount = 0;
    std::int32_t TotalWinPoint = 0;
    bool IsAuto = false;
};

struct MachineItem {
    json::Text MachineId;
    json::Text RoomId;
    json::Text UserKey;
    json::Text UserName;
    std::int32_t LimitCount = 0;
    std::int32_t MachineLevel = 0;
    std::int64_t Credit = 0;
    std::int64_t BetAmountPerLine = 1;
    std::int32_t BetValueMax = 5;
    std::int32_t TotalLine = 30;
    std::int32_t SpinCount = 0;
    std::int32_t BonusCount = 0;
    std::int32_t ScatterCount5 = 0;
    std::int32_t ScatterCount6 = 0;
    std::int32_t ScatterCount7 = 0;
    std::int32_t ScatterCount8 = 0;
    std::int32_t ScatterCount9 = 0;
};

struct SlotUserItem {
    json::Text UserName;
    json::Text UserKey;
    std::int64_t Credit = 0;
    std::int64_t gameCredit = 0;
};

// One symbol cell; StopNum counts strip positions from 1.
struct ReelItem {
    std::int32_t StopNum = 0;
    json::Text SymbolKey;
    json::Text SymbolName;
    json::Text SymbolType;
    json::Text SymbolGroupType;
    json::Text URL;
};

// The three visible cells of each reel, rows 0 to 2.
struct ReelVisibleItem {
    json::List<ReelItem> Reel1;
    json::List<ReelItem> Reel2;
    json::List<ReelItem> Reel3;
    json::List<ReelItem> Reel4;
    json::List<ReelItem> Reel5;
};

// A pay line: the row (0 to 2) it crosses on reels 1 to 5.
struct LineItem {
    std::int32_t LineNum = 0;
    std::int32_t One = 0;
    std::int32_t Two = 0;
    std::int32_t Three = 0;
    std::int32_t Four = 0;
    std::int32_t Five = 0;
};

// A cell of the window: reel 1 to 5, row 0 to 2.
struct LocItem {
    std::int32_t Reel = 0;
    std::int32_t Pos = 0;
};

struct WinItem {
    std::int32_t LineNum = 0;
    std::int32_t Point = 0;
    std::int64_t Amount = 0;
    std::int32_t MatchCount = 0;
    json::List<LocItem> LocList;
};

struct BonusItem {
    json::Text UserKey;
    std::int32_t Index = 0;
    std::int32_t Value = 0;
    std::int32_t FreeSpin = 0;
    std::int32_t FreeSpinLeft = 0;
    std::int32_t MultiplyBy = 0;
    std::int32_t TotalPoint = 0;
    std::int32_t RetriggerCount = 0;
    std::int64_t TotalAmount = 0;
};

// A card of the pick-a-card bonus; Index counts from 1.
struct BonusCardItem {
    std::int32_t Index = 0;
    std::int32_t Value = 0;
    bool IsMatch = false;
    bool IsOpen = false;
    bool IsNewest = false;
    json::Text URL;
};

// The dice gamble: 7 Small, 8 Big.
struct DoubleDownItem {
    std::int32_t Result = 0;
    std::int32_t Result1 = 0;
    std::int32_t Result2 = 0;
    std::int32_t Result3 = 0;
    std::int32_t UserBetOnBigOrSmall = 0;
    std::int32_t TimeX = 0;
};

// The five jackpot pools.
struct ProgressiveItem {
    double Five = 0;
    double Six = 0;
    double Seven = 0;
    double Eight = 0;
    double Nine = 0;
};

struct ProgressiveWinItem {
    json::Text UserName;
    std::uint8_t WinType = 0;
    std::int64_t Amount = 0;
};

// One spin of the history, assembled by the client from a result event.
struct HistoryItem {
    std::optional<slots::SlotUserItem> SlotUserItem;
    std::optional<slots::MachineItem> MachineItem;
    std::optional<slots::SpinItem> SpinItem;
    json::List<WinItem> LineWinList;
    std::optional<WinItem> BonusWinItem;
    std::optional<WinItem> ScatterWinItem;
};

// The most pay lines a table bets on.
inline constexpr std::int64_t kMostLines = 30;

// A machine the client can bet on: a bet per line of at least 1 whose spin at
// the highest bet level on every line fits 64 bits, and no credit below zero;
// a slot user holds no credit below zero. protocol::readJson refuses others
// like unreadable ones, with the reason in `error`.
bool readable(const MachineItem& machine, std::string* error);
bool readable(const std::vector<MachineItem>& machines, std::string* error);
bool readable(const SlotUserItem& user, std::string* error);

QUORVA_JSON(SpinItem, MachineId, UserKey, UserName, BetCreditPerLine, TotalWinAmount, TotalWinPoint,
            IsAuto)
QUORVA_JSON(MachineItem, MachineId, RoomId, UserKey, UserName, LimitCount, MachineLevel, Credit,
            BetAmountPerLine, BetValueMax, TotalLine, SpinCount, BonusCount, ScatterCount5,
            ScatterCount6, ScatterCount7, ScatterCount8, ScatterCount9)
QUORVA_JSON(SlotUserItem, UserName, UserKey, Credit, gameCredit)
QUORVA_JSON(ReelItem, StopNum, SymbolKey, SymbolName, SymbolType, SymbolGroupType, URL)
QUORVA_JSON(ReelVisibleItem, Reel1, Reel2, Reel3, Reel4, Reel5)
QUORVA_JSON(LineItem, LineNum, One, Two, Three, Four, Five)
QUORVA_JSON(LocItem, Reel, Pos)
QUORVA_JSON(WinItem, LineNum, Point, Amount, MatchCount, LocList)
QUORVA_JSON(BonusItem, UserKey, Index, Value, FreeSpin, FreeSpinLeft, MultiplyBy, TotalPoint,
            RetriggerCount, TotalAmount)
QUORVA_JSON(BonusCardItem, Index, Value, IsMatch, IsOpen, IsNewest, URL)
QUORVA_JSON(DoubleDownItem, Result, Result1, Result2, Result3, UserBetOnBigOrSmall, TimeX)
QUORVA_JSON(ProgressiveItem, Five, Six, Seven, Eight, Nine)
QUORVA_JSON(ProgressiveWinItem, UserName, WinType, Amount)
QUORVA_JSON(HistoryItem, SlotUserItem, MachineItem, SpinItem, LineWinList, BonusWinItem,
            ScatterWinItem)

}  // namespace quorva::protocol::slots
