#pragma once

#include "games/texas/handlers/TexasHandler.h"

namespace quorva::games::texas {

// 72 in the game's own form: asks the bank for the buy-in dialog and raises
// "texas_show_buyin_popup_view" with it. Bound to no key: the room base's
// handler answers 72.
class TexasHoldemWithdrawRequestHandler : public TexasHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::texas
