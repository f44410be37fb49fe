#pragma once

#include "platform/ioc/CommandBinder.h"

namespace quorva::games::dice {

// Binds the dice server's operation and event codes to their handlers, one
// table. Codes left out reach the context unhandled and are logged once.
void bindDiceHandlers(ioc::CommandBinder& binder);

}  // namespace quorva::games::dice
