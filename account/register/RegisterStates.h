/*
 * Lists the registration flow's states and triggers once each and expands them into two enums.
 * Because the enum names double as event keys, the mediators subscribe through fsm::enumName and
 * need no table of strings; renaming a trigger here renames its event too. Registering, the
 * forgotten password and the activation code each run through the same four steps: entry, waiting,
 * success and error.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// clang-format off
#define QUORVA_REGISTER_STATES(X) \
    X(initialize)                 \
    X(ready)                      \
    X(register_)                  \
    X(register_waiting)           \
    X(register_success)           \
    X(register_error)             \
    X(forget_password)            \
    X(forget_password_waiting)    \
    X(forget_password_success)    \
    X(forget_password_error)      \
    X(activation_code)            \
    X(activation_code_waiting)    \
    X(activation_code_success)    \
    X(activation_code_error)      \
    X(error)

// Follows the order of the state list: the fourth entry here, state_register_waiting, belongs to
// the fourth state, register_waiting. A new state needs its trigger at the matching place, ahead
// of action_state_change.
#define QUORVA_REGISTER_TRIGGERS(X)  \
    X(state_initialize)              \
    X(state_ready)                   \
    X(state_register)                \
    X(state_register_waiting)        \
    X(state_register_success)        \
    X(state_register_error)          \
    X(state_forget_password)         \
    X(state_forget_password_waiting) \
    X(state_forget_password_success) \
    X(state_forget_password_error)   \
    X(state_activation_code)         \
    X(state_activation_code_waiting) \
    X(state_activation_code_success) \
    X(state_activation_code_error)   \
    X(state_error)                   \
    X(action_state_change)
// clang-format on

// The registration flow; `register_` is named "register". One trigger per
// state, then action_state_change. A trigger's name is its event key on the
// registration context.
QUORVA_FSM_ENUM(quorva::account, RegisterStates, QUORVA_REGISTER_STATES)
QUORVA_FSM_ENUM(quorva::account, RegisterTrigger, QUORVA_REGISTER_TRIGGERS)
