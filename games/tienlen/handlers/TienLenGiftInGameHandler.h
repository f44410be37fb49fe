#pragma once

#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 109 with a UseGiftAction: {0: 5, 64: room id, 116: the action's JSON}; a
// reply sends nothing.
class TienLenGiftInGameHandler : public TienLenHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::tienlen
