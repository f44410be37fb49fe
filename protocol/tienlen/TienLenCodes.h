#pragma once

#include <cstdint>
#include <optional>

#include "protocol/shared/CodeTable.h"

// Codes of the Tien Len game server. Requests carry the room id under key 64;
// replies come back under the operation's own code.
namespace quorva::protocol {

#define QUORVA_TIENLEN_OPERATION_CODE(X) \
    X(BuyIn, 71)                         \
    X(Move, 100)                         \
    X(Status, 101)                       \
    X(StartGame, 104)                    \
    X(SitDown, 105)                      \
    X(HoldCreditInfo, 107)               \
    X(GiftInGame, 109)
QUORVA_CODE_TABLE_IN(tienlen, TienLenOperationCode, std::int32_t, QUORVA_TIENLEN_OPERATION_CODE)

// Events sent to everybody in the room; each payload lies under the key equal
// to the event code minus 20 (DealCard carries none).
#define QUORVA_TIENLEN_EVENT_CODE(X) \
    X(UpdateBuyIn, 121)              \
    X(FlipCard, 122)                 \
    X(GameInfo, 123)                 \
    X(MoneyStreaming, 124)           \
    X(UpdatePlayer, 125)             \
    X(PrivateCard, 126)              \
    X(SitDown, 127)                  \
    X(StartGame, 128)                \
    X(StepInfo, 130)                 \
    X(Win, 131)                      \
    X(ForceCard, 132)                \
    X(HoldInfo, 133)                 \
    X(DealCard, 134)                 \
    X(GiftInGame, 136)               \
    X(Progressive, 137)
QUORVA_CODE_TABLE_IN(tienlen, TienLenEventCode, std::int32_t, QUORVA_TIENLEN_EVENT_CODE)

// Game-level parameter keys; the room-level ones are those of ParameterKey.
#define QUORVA_TIENLEN_PARAMETER_KEY(X) \
    X(BetInfo, 100)                     \
    X(Buyin, 101)                       \
    X(FlipCardInfo, 102)                \
    X(GameInfo, 103)                    \
    X(MoneyStreamingInfo, 104)          \
    X(PlayerItem, 105)                  \
    X(PrivateCardInfo, 106)             \
    X(SitDown, 107)                     \
    X(StartGame, 108)                   \
    X(Status, 109)                      \
    X(StepInfo, 110)                    \
    X(Win, 111)                         \
    X(ForceCard, 112)                   \
    X(HoldCreditInfo, 113)              \
    X(GiftAction, 116)                  \
    X(ProgressiveItem, 117)
QUORVA_CODE_TABLE_IN(tienlen, TienLenParameterKey, std::uint8_t, QUORVA_TIENLEN_PARAMETER_KEY)

// The table's state.
#define QUORVA_TIENLEN_STATE_CODE(X) \
    X(WaitingNewGame, 0)             \
    X(StartGame, 1)                  \
    X(Play, 2)                       \
    X(FlipCard, 3)                   \
    X(Calculating, 4)                \
    X(Done, 5)                       \
    X(Deal, 6)
QUORVA_CODE_TABLE_IN(tienlen, StateCode, std::int32_t, QUORVA_TIENLEN_STATE_CODE)

#define QUORVA_TIENLEN_GIFT_TYPE(X) \
    X(Quick, 0)                     \
    X(Stay, 1)                      \
    X(VipOnly, 2)                   \
    X(Effect, 3)
QUORVA_CODE_TABLE_IN(tienlen, GiftType, std::int32_t, QUORVA_TIENLEN_GIFT_TYPE)

// A seat's status and a money transfer's reason share one list of names and
// numbers (the spellings are the server's).
#define QUORVA_TIENLEN_STATUS_CODE(X) \
    X(None, 0)                        \
    X(Waiting, 1)                     \
    X(Freezy, 2)                      \
    X(DoubleStraght3, 3)              \
    X(DoubleStraght4, 4)              \
    X(PIG, 5)                         \
    X(PIGPair, 6)                     \
    X(SickCard, 7)                    \
    X(CountCard, 8)                   \
    X(Return, 9)                      \
    X(FourOfAKind, 10)                \
    X(DoubleStraght5, 11)             \
    X(DoubleStraght6, 12)             \
    X(Double6, 13)                    \
    X(FourOfPig, 14)                  \
    X(SameColor, 15)                  \
    X(FourOf3, 16)                    \
    X(DoubleStraght3_Has3, 17)        \
    X(DoubleStraght4_Has3, 18)        \
    X(DragonStraight, 19)             \
    X(FourOfTriple, 20)               \
    X(Freezy3, 21)                    \
    X(Fold, 22)                       \
    X(Bet, 23)                        \
    X(Win1, 24)                       \
    X(Win2, 25)                       \
    X(Win3, 26)                       \
    X(Lose, 27)                       \
    X(Unsit, 28)                      \
    X(FreezyHotCard, 29)              \
    X(FreezyWin, 30)
QUORVA_CODE_TABLE_IN(tienlen, PlayerStatusCode, std::int32_t, QUORVA_TIENLEN_STATUS_CODE)
QUORVA_CODE_TABLE_IN(tienlen, MoneyStreamingCode, std::int32_t, QUORVA_TIENLEN_STATUS_CODE)

}  // namespace quorva::protocol

namespace quorva::protocol::tienlen {

// The house side in money transfers (no seat).
inline constexpr std::int32_t kHouseSide = 4;
inline constexpr std::int32_t kSeatCount = 4;

// The key of an event's payload: the event code minus 20; none for an event
// that carries no payload and for a number that names no event.
constexpr std::optional<TienLenParameterKey> payloadKey(TienLenEventCode event) {
    if (!isMember(event)) {
        return std::nullopt;
    }
    const auto key = static_cast<std::int32_t>(event) - 20;
    if (key < 0 || key > 255 || !isMember(static_cast<TienLenParameterKey>(key))) {
        return std::nullopt;
    }
    return static_cast<TienLenParameterKey>(key);
}

// TienLenBetInfo.BetType.
inline constexpr std::int32_t kBetPass = 0;
inline constexpr std::int32_t kBetPlay = 1;

}  // namespace quorva::protocol::tienlen
