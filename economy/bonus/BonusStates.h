#pragma once

#include "platform/fsm/EnumNames.h"

// The bonus wheel's life cycle. States and triggers are numbered apart: from
// the fifth value on a state's number is not its trigger's (state_error
// comes in between), so a state is mapped to the trigger named after it by
// the machine's table, never by number.
// clang-format off
#define QUORVA_BONUS_STATES(X) \
    X(initialize)              \
    X(status)                  \
    X(status_waiting)          \
    X(status_success)          \
    X(bonus_waiting)           \
    X(bonus_ready)             \
    X(bonus_spin_waiting)      \
    X(bonus_spin_success)      \
    X(bonus_spin_error)        \
    X(error)

#define QUORVA_BONUS_TRIGGERS(X) \
    X(state_initialize)          \
    X(state_status)              \
    X(state_status_waiting)      \
    X(state_status_success)      \
    X(state_error)               \
    X(state_bonus_waiting)       \
    X(state_bonus_ready)         \
    X(state_spin_waiting)        \
    X(state_spin_success)        \
    X(state_spin_error)          \
    X(action_state_change_bonus)
// clang-format on

QUORVA_FSM_ENUM(quorva::economy, BonusStates, QUORVA_BONUS_STATES)
QUORVA_FSM_ENUM(quorva::economy, BonusTrigger, QUORVA_BONUS_TRIGGERS)
