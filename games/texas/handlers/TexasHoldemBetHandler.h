#pragma once

#include "games/texas/handlers/TexasHandler.h"

namespace quorva::games::texas {

// 100 with a TexasBetRequest: the own action. A refusal shows the server's
// text as a toast, then "Response_Bet_Error" rolls the predicted action back.
class TexasHoldemBetHandler : public TexasHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::texas
