#pragma once

#include "platform/ioc/CommandBinder.h"

namespace quorva::main {

// Binds the lobby's user requests in the main context: the handlers to their
// operation codes and the commands to their event and trigger names.
void mapUserRequests(ioc::CommandBinder& commands);

}  // namespace quorva::main
