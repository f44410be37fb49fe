#pragma once

#include "games/tienlen/handlers/TienLenHandler.h"

namespace quorva::games::tienlen {

// 105 with a SitDownInfo: the waiting screen first, then {0: 5, 64: room id,
// 107: a TienLenSitDown}. Success waits for event 127; a refusal removes the
// waiting screen and shows the server's text in the message box.
class TienLenSitDownHandler : public TienLenHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::games::tienlen
