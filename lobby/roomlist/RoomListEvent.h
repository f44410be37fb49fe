#pragma once

#include <string>
#include <string_view>
#include "common/rooms/RoomEvent.h"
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
    // A game tile tapped in another context: the module lists the rooms of the game whose
    // gameType is the item's Id. Carried by the cross-context bridge.
    static constexpr ioc::Key<common::RoomTypeItem> ROOM_TYPE_SELECT{"room_type_select"};
};

}  // namespace quorva::lobby
