#pragma once

#include "platform/fsm/EnumNames.h"

// clang-format off
#define QUORVA_USERS_STATES(X) \
    X(initialize)              \
    X(asset_loading)           \
    X(asset_loaded)            \
    X(ready)                   \
    X(show)                    \
    X(ndie)                    \
    X(achievement)             \
    X(waiting)                 \
    X(error)

#define QUORVA_USERS_TRIGGERS(X) \
    X(state_initialize)          \
    X(state_asset_loading)       \
    X(state_asset_loaded)        \
    X(state_ready)               \
    X(state_status)              \
    X(state_show)                \
    X(state_ndie)                \
    X(state_achievement)         \
    X(state_waiting)             \
    X(state_error)               \
    X(action_show_user_info)
// clang-format on

// The users module's flow (built, never started); a trigger's name is also
// its event key on the users context.
QUORVA_FSM_ENUM(quorva::account, UsersStates, QUORVA_USERS_STATES)
QUORVA_FSM_ENUM(quorva::account, UsersTrigger, QUORVA_USERS_TRIGGERS)
