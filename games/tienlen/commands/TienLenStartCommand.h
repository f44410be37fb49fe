#pragma once

#include "platform/ioc/Command.h"
#include "platform/log/Log.h"

namespace quorva::games::tienlen {

// Last of the room's start sequence: a log line.
class TienLenStartCommand : public ioc::Command {
  public:
    void execute() override { log::info("TienLenStartCommand"); }
};

}  // namespace quorva::games::tienlen
