#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/shared/CodeTable.h"

// Operation, event and parameter codes of the Texas hold'em game server, and
// the game's enumerations.
namespace quorva::protocol {

// Operations; the client sends Bet, Status, StartGame, Sit, UseGift,
// ShowFaceDownCard and UseShield. Replies carry the same code.
#define QUORVA_TEXAS_OPERATION_CODE(X) \
    X(Bet, 100)                        \
    X(Status, 101)                     \
    X(SetTable, 102)                   \
    X(WaitingNewGame, 103)             \
    X(StartGame, 104)                  \
    X(Sit, 105)                        \
    X(PlayGame, 106)                   \
    X(SitIndex, 107)                   \
    X(SetUser, 108)                    \
    X(UseGift, 109)                    \
    X(ShowFaceDownCard, 110)           \
    X(UseShield, 111)                  \
    X(Rejoin, 112)
QUORVA_CODE_TABLE_IN(texas, TexasOperationCode, std::uint8_t, QUORVA_TEXAS_OPERATION_CODE)

// Events sent to everybody in the room.
#define QUORVA_TEXAS_EVENT_CODE(X) \
    X(SitDown, 120)                \
    X(BuyIn, 121)                  \
    X(StartGame, 122)              \
    X(StepInfo, 123)               \
    X(GameInfo, 124)               \
    X(FlipCard, 125)               \
    X(Calculating, 126)            \
    X(UpdatePlayerItem, 127)       \
    X(UpdateMinBet, 128)           \
    X(PrivateCard, 129)            \
    X(PlayGame, 131)               \
    X(GiftInGame, 135)             \
    X(Progressive, 136)
QUORVA_CODE_TABLE_IN(texas, TexasEventCode, std::uint8_t, QUORVA_TEXAS_EVENT_CODE)

// Game-level parameter keys; the room-level keys are ParameterKey's.
#define QUORVA_TEXAS_PARAMETER_KEY(X) \
    X(BetRequest, 100)                \
    X(Buyin, 103)                     \
    X(CalculatingInfo, 104)           \
    X(FlipCardInfo, 105)              \
    X(GameInfo, 106)                  \
    X(Status, 107)                    \
    X(SitDown, 108)                   \
    X(StartGame, 109)                 \
    X(StepInfo, 110)                  \
    X(PlayerItem, 111)                \
    X(MinBet, 113)                    \
    X(PrivateCard, 114)               \
    X(GiftAction, 119)                \
    X(FaceDownCardInfo, 120)          \
    X(ShieldItem, 121)                \
    X(ProgressiveItem, 122)
QUORVA_CODE_TABLE_IN(texas, TexasParameterKey, std::uint8_t, QUORVA_TEXAS_PARAMETER_KEY)

#define QUORVA_TEXAS_GIFT_TYPE(X) \
    X(Quick, 0)                   \
    X(Stay, 1)                    \
    X(VipOnly, 2)                 \
    X(Effect, 3)                  \
    X(ShowCard, 4)                \
    X(Shield, 5)
QUORVA_CODE_TABLE_IN(texas, GiftType, std::int32_t, QUORVA_TEXAS_GIFT_TYPE)

// A seat's last action or state. The server also sends 18 for a call, which
// has no member (see kStatusCall).
#define QUORVA_TEXAS_KEY_STATUS_PLAYER(X) \
    X(Waiting, 0)                         \
    X(Fold, 1)                            \
    X(Bet, 2)                             \
    X(Raise, 3)                           \
    X(SmallBlind, 4)                      \
    X(BigBlind, 5)                        \
    X(Check, 6)                           \
    X(AllIn, 7)                           \
    X(RoyalFlush, 8)                      \
    X(StraightFlush, 9)                   \
    X(FourOfAKind, 10)                    \
    X(FullHouse, 11)                      \
    X(Flush, 12)                          \
    X(Straight, 13)                       \
    X(ThreeOfAKind, 14)                   \
    X(TwoPairs, 15)                       \
    X(OnePair, 16)                        \
    X(HighCard, 17)
QUORVA_CODE_TABLE_IN(texas, KeyStatusPlayer, std::int32_t, QUORVA_TEXAS_KEY_STATUS_PLAYER)

#define QUORVA_TEXAS_TABLE_STATE(X) \
    X(Waiting, 0)                   \
    X(ReadyToStart, 1)              \
    X(PreFlop, 2)                   \
    X(Flop, 3)                      \
    X(Turn, 4)                      \
    X(River, 5)                     \
    X(ShowDown, 6)                  \
    X(Calculate, 7)
QUORVA_CODE_TABLE_IN(texas, TexasTableState, std::int32_t, QUORVA_TEXAS_TABLE_STATE)

// The rank of a winning hand (PlayerWin.Status), upward from the high card;
// the hand names of KeyStatusPlayer run the other way.
#define QUORVA_TEXAS_HAND_RANK(X) \
    X(HighCard, 0)                \
    X(OnePair, 1)                 \
    X(TwoPairs, 2)                \
    X(ThreeOfAKind, 3)            \
    X(Straight, 4)                \
    X(Flush, 5)                   \
    X(FullHouse, 6)               \
    X(FourOfAKind, 7)             \
    X(StraightFlush, 8)           \
    X(RoyalFlush, 9)
QUORVA_CODE_TABLE_IN(texas, TexasHandRank, std::int32_t, QUORVA_TEXAS_HAND_RANK)

// The suit digit of a card id.
#define QUORVA_TEXAS_TYPE_OF_SUIT(X) \
    X(Spades, 0)                     \
    X(Clubs, 1)                      \
    X(Diamonds, 2)                   \
    X(Hearts, 3)
QUORVA_CODE_TABLE_IN(texas, TypeOfSuit, std::int32_t, QUORVA_TEXAS_TYPE_OF_SUIT)

namespace texas {

// PlayerItem.Status and the seat model's status for a call.
inline constexpr std::int32_t kStatusCall = 18;

// The label the table shows for a table state; empty for a non-member.
std::string_view tableStateLabel(TexasTableState state);

// The parameter key that carries an event's payload; none for PlayGame,
// which carries nothing the client reads, and for codes of no member.
std::optional<TexasParameterKey> payloadKey(TexasEventCode event);

}  // namespace texas
}  // namespace quorva::protocol
