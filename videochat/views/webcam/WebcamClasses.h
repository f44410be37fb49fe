#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::videochat {

// The stage views' classes, for the room screen's templates.
void RegisterWebcamClasses(ui::ClassRegistry& registry);

}  // namespace quorva::videochat
