#pragma once

#include <string_view>

namespace quorva::lobby {

// The room-list module's key and context id; the value its requests carry
// under ModuleName 42 or ReplyModule 41 so that replies come back here.
struct RoomModuleKey {
    static constexpr std::string_view MODULE_KEY = "RoomListModule";
};

}  // namespace quorva::lobby
