#pragma once

#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 100 with a TienLenBetInfo: {64: room id, 0: 5, 100: the bet's JSON}; any
// other data sends nothing. A refusal: "quick_message" with the server's
// text, then "tienlen_can_not_move_error"; success changes nothing (the
// turn comes as event 130).
class TienLenMoveHandler : public TienLenHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::tienlen
