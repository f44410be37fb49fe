#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/shared/UserItem.h"

namespace quorva::common {

// The rooms of the game the room-list module last asked for, in the order
// the server sent them; what the room screens and the quick join read.
class IRoomListModel {
  public:
    virtual ~IRoomListModel() = default;

    // The distinct Level values of the list, ascending.
    virtual std::vector<std::int32_t> RoomLevel() const = 0;
    virtual std::vector<protocol::RoomItem>& RoomList() = 0;
    virtual void RoomList(std::vector<protocol::RoomItem> rooms) = 0;
    // Appends; raises nothing.
    virtual void ADD(protocol::RoomItem roomItem) = 0;
    // Empties; raises nothing.
    virtual void CLEAR() = 0;
    // The rooms of one level: persistent first, then more users first; ties
    // keep list order. The list itself is not reordered.
    virtual std::vector<protocol::RoomItem> GetRoomListByLevel(std::int32_t level) const = 0;
    // The first room with exactly this RoomID, or none.
    virtual std::optional<protocol::RoomItem> GetRoomItem(const std::string& roomId) const = 0;
    // The RoomType of the first room of the current list; -1 when it is empty.
    virtual std::int32_t GetGameType() const = 0;
};

}  // namespace quorva::common
