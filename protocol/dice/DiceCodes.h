/*
 * Lists the dice server's operations, events, table states, bet boxes, dealer types and tour
 * types, each as a macro of name and number pairs that QUORVA_CODE_TABLE turns into a type. The
 * using declarations at the end make dice::DiceCode and protocol::DiceCode the same type, not a
 * copy. Box, dealer and tour numbers start at 1, which leaves 0 free: BoxOfSum returns DiceCode 0
 * for "no box". A table state of 0 is a real one, state_initialize.
 */
#pragma once

#include <cstdint>

#include "protocol/shared/CodeTable.h"

// The dice server's codes. The tables are declared where the name tables
// live and are named in quorva::protocol::dice beside the message objects.
namespace quorva::protocol {

// Operations of the dice server; the room buy-in 71 is a room-level operation.
#define QUORVA_DICE_OPERATION_CODE(X) \
    X(Bet, 100)                       \
    X(Move, 101)                      \
    X(Deal, 102)                      \
    X(Status, 103)                    \
    X(UserStatus, 104)                \
    X(UserList, 105)                  \
    X(Set, 106)                       \
    X(SetServerDealerCredit, 107)     \
    X(TourInitialize, 108)            \
    X(TourRegistrationEnable, 109)    \
    X(TourRegistrationDisable, 110)   \
    X(TourStart, 111)                 \
    X(TourStop, 112)                  \
    X(TourReset, 113)                 \
    X(TourUserRegister, 114)          \
    X(TourUserList, 115)
// The list is passed by its bare name, so it expands only when the table macro supplies X. Inside
// a list each line but the last needs its backslash, and a // comment there would swallow the
// entries after it, because lines are joined before comments are removed. Events and states number
// the same phases differently, and by no fixed offset: State_Play is 167 against state_play 3, a
// gap of 164, while state_tour_start is 177 against 15, a gap of 162. Never convert between them
// by arithmetic.
QUORVA_CODE_TABLE(DiceOperationCode, std::int32_t, QUORVA_DICE_OPERATION_CODE)

#define QUORVA_DICE_EVENT_CODE(X)    \
    X(UserBet, 160)                  \
    X(UserMove, 161)                 \
    X(UserDeal, 162)                 \
    X(UserWin, 163)                  \
    X(DealerUpdate, 164)             \
    X(State_Waiting_For_Dealer, 165) \
    X(State_Deal, 166)               \
    X(State_Play, 167)               \
    X(State_Stop, 168)               \
    X(State_Draw1, 169)              \
    X(State_Draw2, 170)              \
    X(State_Draw3, 171)              \
    X(State_Draw_Done, 172)          \
    X(State_Calculate, 173)          \
    X(state_tour_initialize, 174)    \
    X(state_tour_registration, 175)  \
    X(state_tour_show_winner, 176)   \
    X(state_tour_start, 177)         \
    X(state_tour_stop, 178)          \
    X(state_tour_waiting, 179)       \
    X(TourDataUpdate, 180)           \
    X(ProgressiveUpdate, 181)
QUORVA_CODE_TABLE(DiceEventCode, std::int32_t, QUORVA_DICE_EVENT_CODE)

// The state of the table.
#define QUORVA_DICE_STATE_CODE(X)  \
    X(state_initialize, 0)         \
    X(state_wait_for_dealer, 1)    \
    X(state_deal, 2)               \
    X(state_play, 3)               \
    X(state_stop, 4)               \
    X(state_draw1, 5)              \
    X(state_draw2, 6)              \
    X(state_draw3, 7)              \
    X(state_draw_done, 8)          \
    X(state_cal, 9)                \
    X(state_bet, 10)               \
    X(state_move, 11)              \
    X(state_tour_initialize, 12)   \
    X(state_tour_registration, 13) \
    X(state_tour_show_winner, 14)  \
    X(state_tour_start, 15)        \
    X(state_tour_stop, 16)         \
    X(state_tour_waiting, 17)
QUORVA_CODE_TABLE(DiceStateCode, std::int32_t, QUORVA_DICE_STATE_CODE)

// The eight bet boxes; 1 to 6 are also the faces of a die.
#define QUORVA_DICE_CODE(X) \
    X(One, 1)               \
    X(Two, 2)               \
    X(Three, 3)             \
    X(Four, 4)              \
    X(Five, 5)              \
    X(Six, 6)               \
    X(Small, 7)             \
    X(Big, 8)
QUORVA_CODE_TABLE(DiceCode, std::int32_t, QUORVA_DICE_CODE)

#define QUORVA_DICE_DEALER_TYPE_CODE(X) \
    X(Server, 1)                        \
    X(Player, 2)
QUORVA_CODE_TABLE(DiceDealerTypeCode, std::int32_t, QUORVA_DICE_DEALER_TYPE_CODE)

#define QUORVA_DICE_TOUR_TYPE_CODE(X) \
    X(Free, 1)                        \
    X(Easy, 2)                        \
    X(Killer, 3)
QUORVA_CODE_TABLE(DiceTourTypeCode, std::int32_t, QUORVA_DICE_TOUR_TYPE_CODE)

namespace dice {
using protocol::DiceCode;
using protocol::DiceDealerTypeCode;
using protocol::DiceEventCode;
using protocol::DiceOperationCode;
using protocol::DiceStateCode;
using protocol::DiceTourTypeCode;
}  // namespace dice

}  // namespace quorva::protocol
