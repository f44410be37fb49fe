#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::lobby {

// 62: closes every room of a game, from the game type (int, ServerType 0);
// the reply is only logged.
class RoomRemoveAllHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::lobby
