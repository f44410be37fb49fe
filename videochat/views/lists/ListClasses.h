#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::videochat {

// The settings screen's list panels, their rows and the room screen's
// controller component, for the room's templates.
void RegisterListClasses(ui::ClassRegistry& registry);

}  // namespace quorva::videochat
