#pragma once

#include "common/service/ServiceHandler.h"

namespace quorva::main {

// 38: a line for the global chat, always sent to the main server (key 42
// "MainModule"), from the lobby and from rooms alike. A refusal is told by
// a toast with the server's text.
class GlobalChatHandler : public common::ServiceHandler {
  public:
    void Execute() override;
};

}  // namespace quorva::main
