#pragma once

#include "games/dice/handlers/DiceHandler.h"

namespace quorva::games::dice {

// 108 with a DiceTourItem: sets up a tournament (key 124); data of another
// type sends nothing. The reply is only logged.
class DiceTourInitializeHandler : public DiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::dice
