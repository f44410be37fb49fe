#pragma once

#include "games/tienlen/TienLenEvent.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/EventDispatcher.h"

namespace quorva::games::tienlen {

// "tienlen_can_not_move_error": "tienlen_can_not_move", on which the table
// takes back the move it showed in advance.
class TienLenCantMoveErrorCommand : public ioc::Command {
  public:
    void execute() override { dispatcher().dispatch(TienLenEvent::Events::TIENLEN_CAN_NOT_MOVE); }
};

}  // namespace quorva::games::tienlen
