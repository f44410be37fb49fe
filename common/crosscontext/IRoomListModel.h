#pragma once

#include <cstdint>

namespace quorva::common {

// The room-list module's current list of rooms, as the quick join reads it.
class IRoomListModel {
  public:
    virtual ~IRoomListModel() = default;

    // The RoomType of the first room of the current list; -1 when it is empty.
    virtual std::int32_t GetGameType() const = 0;
};

}  // namespace quorva::common
