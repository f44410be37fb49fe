/*
 * Defines the slot game's operations, machine states, events and bet levels as X-macro lists given
 * to QUORVA_CODE_TABLE. States and state events use the same names with different numbers, so one
 * is turned into the other by the offset of 160: state_bonus_trigger is state 3 and event 163.
 * This holds for events 160 to 176. Events 177 to 180 have no state, so the range must be checked
 * before subtracting. A new state 17 would fall on 177, which action_choose_bonus already uses.
 */
#pragma once

#include <cstdint>

#include "protocol/shared/CodeTable.h"

namespace quorva::protocol {

// Slot operations start at 100, above the shared operations, which end at 79. A name can still
// occur in both: UserList is 102 here and 40 in ClientOperationCode.
#define QUORVA_SLOT_OPERATION_CODE(X) \
    X(Status, 100)                    \
    X(UserStatus, 101)                \
    X(UserList, 102)                  \
    X(MachineList, 103)               \
    X(Spin, 104)                      \
    X(JoinMachine, 105)               \
    X(LeaveMachine, 106)              \
    X(BonusEnd, 107)                  \
    X(BonusStart, 108)                \
    X(BonusChoose, 109)               \
    X(BonusDoubleDown, 110)           \
    X(UnWatch, 111)                   \
    X(SetReel, 112)                   \
    X(SpinStop, 113)                  \
    X(test, 114)
// RequestBuilder casts an operation to one byte, so numbers added here must not pass 255. For the
// bet levels below, the enumerator's value is the multiplier itself: with a BetAmountPerLine of
// 20, X3 gives 60 and Max gives 100.
QUORVA_CODE_TABLE(SlotOperationCode, std::int32_t, QUORVA_SLOT_OPERATION_CODE)

// The game state of the watched machine.
#define QUORVA_SLOT_STATE_CODE(X)          \
    X(state_init, 0)                       \
    X(state_spin, 1)                       \
    X(state_show, 2)                       \
    X(state_bonus_trigger, 3)              \
    X(state_bonus_choosing, 4)             \
    X(state_bonus_choosing_done, 5)        \
    X(state_bonus_waiting_start, 6)        \
    X(state_bonus_spin, 7)                 \
    X(state_bonus_spin_done, 8)            \
    X(state_bonus_show, 9)                 \
    X(state_bonus_double_down, 10)         \
    X(state_bonus_double_down_start, 11)   \
    X(state_bonus_double_down_result1, 12) \
    X(state_bonus_double_down_result2, 13) \
    X(state_bonus_double_down_result3, 14) \
    X(state_bonus_double_down_end, 15)     \
    X(state_bonus_end, 16)
QUORVA_CODE_TABLE(SlotStateCode, std::int32_t, QUORVA_SLOT_STATE_CODE)

// Each state event is its state's number plus 160.
#define QUORVA_SLOT_EVENT_CODE(X)           \
    X(state_init, 160)                      \
    X(state_spin, 161)                      \
    X(state_show, 162)                      \
    X(state_bonus_trigger, 163)             \
    X(state_bonus_choosing, 164)            \
    X(state_bonus_choosing_done, 165)       \
    X(state_bonus_waiting_start, 166)       \
    X(state_bonus_spin, 167)                \
    X(state_bonus_spin_done, 168)           \
    X(state_bonus_show, 169)                \
    X(state_bonus_double_down, 170)         \
    X(state_bonus_double_down_start, 171)   \
    X(state_bonus_double_down_result1, 172) \
    X(state_bonus_double_down_result2, 173) \
    X(state_bonus_double_down_result3, 174) \
    X(state_bonus_double_down_end, 175)     \
    X(state_bonus_end, 176)                 \
    X(action_choose_bonus, 177)             \
    X(progressive, 178)                     \
    X(progressive_win, 179)                 \
    X(user_spin_stop, 180)
QUORVA_CODE_TABLE(SlotEventCode, std::int32_t, QUORVA_SLOT_EVENT_CODE)

// The bet level, a multiplier of MachineItem.BetAmountPerLine.
#define QUORVA_PAY_TYPES(X) \
    X(X1, 1)                \
    X(X3, 3)                \
    X(Max, 5)
QUORVA_CODE_TABLE(PayTypes, std::int32_t, QUORVA_PAY_TYPES)

}  // namespace quorva::protocol
