#pragma once

#include "platform/ioc/Command.h"

namespace quorva::common {

// "bank_achievement_update": only logs.
class BankAchievementCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::common
