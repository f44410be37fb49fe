#pragma once

#include "platform/ioc/CommandBinder.h"

namespace quorva::main {

// Binds the login flow in the main context: the handlers of operations 30,
// 31 and 45 to their codes, the state commands from connect to reconnect to
// their trigger names, and LoginCommand to "login".
void mapLoginFlow(ioc::CommandBinder& commands);

}  // namespace quorva::main
