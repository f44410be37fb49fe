#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::lobby {

// 61: closes one room, from its RoomItem (ServerType 0 = its RoomType, RoomId
// 64 = its RoomID); the reply is only logged.
class RoomRemoveHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::lobby
