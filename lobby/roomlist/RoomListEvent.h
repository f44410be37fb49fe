#pragma once

#include <string_view>

namespace quorva::lobby {

// Event names of the room-list module.
struct RoomListEvent {
    static constexpr std::string_view ERROR_MESSAGE = "error_message";
    static constexpr std::string_view LOADING = "loading";
    static constexpr std::string_view SHOW = "show";
    static constexpr std::string_view JoinRoom = "join_room";
    static constexpr std::string_view CLOSE_BUTTON_CREATE_ROOM = "close_button_create_room";
    static constexpr std::string_view REJOIN = "rejoin";
};

}  // namespace quorva::lobby
