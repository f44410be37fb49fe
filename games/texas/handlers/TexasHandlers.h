#pragma once

#include "platform/ioc/CommandBinder.h"

namespace quorva::games::texas {

// Binds the Texas server's operation and event codes to their handlers, one
// table. Operation 72 stays with the room base's handler.
void bindTexasHandlers(ioc::CommandBinder& binder);

}  // namespace quorva::games::texas
