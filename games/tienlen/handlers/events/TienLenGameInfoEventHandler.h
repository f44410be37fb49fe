#pragma once

#include "games/tienlen/handlers/events/TienLenEventHandler.h"

namespace quorva::games::tienlen {

// 123, payload TienLenGameInfo (key 103): the table state (which announces
// itself), then a log line with the time.
class TienLenGameInfoEventHandler : public TienLenEventHandler {
  protected:
    void Apply(const protocol::Event& pushed) override;
};

}  // namespace quorva::games::tienlen
