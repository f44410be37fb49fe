#pragma once

#include "platform/ioc/CommandBinder.h"

namespace quorva::main {

// Binds the lobby's user requests in the main context: the handlers to their
// operation codes and the commands to their event and trigger names.
void mapUserRequests(ioc::CommandBinder& commands);

// What the main context's rows for the coin-log handler (69) and the
// show-report command bind unless another part sets those rows.
void mapUserLogRequest(ioc::CommandBinder& commands);
void mapShowReport(ioc::CommandBinder& commands);

}  // namespace quorva::main
