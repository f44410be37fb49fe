#pragma once

#include "platform/ioc/Command.h"

namespace quorva::games::texas {

// Last of the Texas room's start sequence: a log line.
class TexasHoldemStartCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::games::texas
