#pragma once

#include <string>

#include "platform/ioc/EventDispatcher.h"

namespace quorva::games::dice {

// The end of a join road that failed: the waiting overlay goes, the server's
// text (or a text of our own) is shown in the main message box and the room
// is left.
void abandonJoin(ioc::EventDispatcher& dispatcher, const std::string& serverText);

}  // namespace quorva::games::dice
