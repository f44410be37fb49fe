#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::main {

// "action_disconnect": the connection disconnects.
class DisconnectHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::main
