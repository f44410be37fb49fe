/*
 * Lists the room-list states and triggers once, for QUORVA_FSM_ENUM to turn each list into an enum
 * with named entries; renaming a trigger therefore also changes the event key that commands and
 * listeners depend on.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

// The room list's life cycle. A trigger's name is its event key.
// clang-format off
#define QUORVA_ROOM_LIST_STATES(X) \
    X(initialize)                  \
    X(get_game_list)               \
    X(get_game_list_success)       \
    X(get_room_list)               \
    X(show_room_list)              \
    X(room_list_ready)             \
    X(room_list_error)

// action_state_change_room_list has no row in the machine's table; just its name is used, as the
// key that announces a new state.
#define QUORVA_ROOM_LIST_TRIGGERS(X) \
    X(state_initialize)              \
    X(state_get_game_list)           \
    X(state_get_game_list_success)   \
    X(state_get_room_list)           \
    X(state_show_room_list)          \
    X(state_ready)                   \
    X(state_error)                   \
    X(action_state_change_room_list) \
    X(action_join_room)
// clang-format on

QUORVA_FSM_ENUM(quorva::lobby, RoomListStates, QUORVA_ROOM_LIST_STATES)
QUORVA_FSM_ENUM(quorva::lobby, RoomListTrigger, QUORVA_ROOM_LIST_TRIGGERS)
