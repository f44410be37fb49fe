#pragma once

#include <string>
#include <string_view>
#include "platform/ioc/EventKey.h"

namespace quorva::lobby {

// Event names of the room-list module.
struct RoomListEvent {
    static constexpr ioc::Key<std::string> ERROR_MESSAGE{"error_message"};
    static constexpr ioc::Key<> LOADING{"loading"};
    static constexpr ioc::Key<> SHOW{"show"};
    static constexpr ioc::Key<> JoinRoom{"join_room"};
    static constexpr ioc::Key<> CLOSE_BUTTON_CREATE_ROOM{"close_button_create_room"};
    static constexpr ioc::Key<> REJOIN{"rejoin"};
};

}  // namespace quorva::lobby
