#pragma once

#include "platform/ioc/Command.h"

namespace quorva::main {

// "context_not_found": takes the main context's waiting overlay away.
class ContextNotFoundCommand : public ioc::Command {
  public:
    void execute() override;
};

}  // namespace quorva::main
