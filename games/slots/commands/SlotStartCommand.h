#pragma once

#include "platform/ioc/Command.h"

namespace quorva::games::slots {

// Last of the room's start sequence: a log line.
class SlotStartCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::games::slots
