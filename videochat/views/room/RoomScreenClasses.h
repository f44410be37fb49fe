#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::videochat {

// The room screen's own view classes, for the room's templates.
void RegisterRoomScreenClasses(ui::ClassRegistry& registry);

}  // namespace quorva::videochat
