/*
 * Lists the states of a room context and the triggers that move it between them. Each list is
 * written once as an X-macro and handed to QUORVA_FSM_ENUM with its namespace and type name, so a
 * new state or trigger needs one added line here.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// The life cycle of one room context. A trigger's name is its event key.
// clang-format off
#define QUORVA_ROOM_STATES(X) \
    X(room_initialize)        \
    X(room_status)            \
    X(room_status_success)    \
    X(room_error)             \
    X(room_waiting)           \
    X(room_join)              \
    X(room_joining)           \
    X(room_joined)            \
    X(room_leave)

// Renaming an entry changes the event key, so commands bound to the old name must be rebound with
// it.
#define QUORVA_ROOM_TRIGGERS(X)  \
    X(room_state_initialize)     \
    X(room_state_status)         \
    X(room_state_status_success) \
    X(room_state_waiting)        \
    X(room_state_error)          \
    X(room_state_join)           \
    X(room_state_joining)        \
    X(room_state_joined)         \
    X(room_state_leave)          \
    X(action_chat)               \
    X(action_chat_public)
// clang-format on

QUORVA_FSM_ENUM(quorva::common, RoomStates, QUORVA_ROOM_STATES)
QUORVA_FSM_ENUM(quorva::common, RoomTrigger, QUORVA_ROOM_TRIGGERS)
