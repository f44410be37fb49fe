#pragma once

#include "games/texas/handlers/TexasHandler.h"

namespace quorva::games::texas {

// 104 (no data): asks the server to start a hand; its reply is not read.
class TexasHoldemStartGameHandler : public TexasHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::texas
