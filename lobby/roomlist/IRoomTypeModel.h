#pragma once

#include <vector>

#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

// The games the server offers, in reply order; it only grows.
class IRoomTypeModel {
  public:
    virtual ~IRoomTypeModel() = default;

    virtual const std::vector<protocol::GameItem>& RoomTypeList() const = 0;
    virtual void RoomTypeList(std::vector<protocol::GameItem> games) = 0;
    // Appends, then raises "room_type_update" once.
    virtual void ADD(protocol::GameItem gameItem) = 0;
    virtual void ADD(const std::vector<protocol::GameItem>& gameItems) = 0;
};

}  // namespace quorva::lobby
