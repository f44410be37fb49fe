#pragma once

#include "platform/ioc/Command.h"

namespace quorva::games::dice {

// Last of the dice room's start sequence: a log line.
class DiceStartCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::games::dice
