#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::lobby {

enum class RoomListStates {
    initialize,
    get_game_list,
    get_game_list_success,
    get_room_list,
    show_room_list,
    room_list_ready,
    room_list_error,
};

// A trigger's name is its event key; the first seven share their numbers
// with the states they lead into.
enum class RoomListTrigger {
    state_initialize,
    state_get_game_list,
    state_get_game_list_success,
    state_get_room_list,
    state_show_room_list,
    state_ready,
    state_error,
    action_state_change_room_list,
    action_join_room,
};

}  // namespace quorva::lobby

namespace quorva::fsm {

template <>
struct EnumNames<lobby::RoomListStates> {
    static constexpr std::array<std::string_view, 7> value{
        "initialize",     "get_game_list",   "get_game_list_success", "get_room_list",
        "show_room_list", "room_list_ready", "room_list_error"};
};

template <>
struct EnumNames<lobby::RoomListTrigger> {
    static constexpr std::array<std::string_view, 9> value{
        "state_initialize",    "state_get_game_list",           "state_get_game_list_success",
        "state_get_room_list", "state_show_room_list",          "state_ready",
        "state_error",         "action_state_change_room_list", "action_join_room"};
};

}  // namespace quorva::fsm
