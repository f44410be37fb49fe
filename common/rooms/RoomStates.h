#pragma once

#include <array>
#include <string_view>

#include "platform/fsm/EnumNames.h"

namespace quorva::common {

enum class RoomStates {
    room_initialize,
    room_status,
    room_status_success,
    room_error,
    room_waiting,
    room_join,
    room_joining,
    room_joined,
    room_leave,
};

// A trigger's name is its event key. The error and waiting triggers are
// numbered the other way round from the states they lead to: trigger 3
// enters state 4 and trigger 4 enters state 3.
enum class RoomTrigger {
    room_state_initialize,
    room_state_status,
    room_state_status_success,
    room_state_waiting,
    room_state_error,
    room_state_join,
    room_state_joining,
    room_state_joined,
    room_state_leave,
    action_chat,
    action_chat_public,
};

}  // namespace quorva::common

namespace quorva::fsm {

template <>
struct EnumNames<common::RoomStates> {
    static constexpr std::array<std::string_view, 9> value{
        "room_initialize", "room_status",  "room_status_success", "room_error", "room_waiting",
        "room_join",       "room_joining", "room_joined",         "room_leave"};
};

template <>
struct EnumNames<common::RoomTrigger> {
    static constexpr std::array<std::string_view, 11> value{
        "room_state_initialize", "room_state_status", "room_state_status_success",
        "room_state_waiting",    "room_state_error",  "room_state_join",
        "room_state_joining",    "room_state_joined", "room_state_leave",
        "action_chat",           "action_chat_public"};
};

}  // namespace quorva::fsm
