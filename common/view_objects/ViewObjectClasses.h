#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

// The user badges and the cut text, for every screen template that shows a user.
void RegisterViewObjectClasses(ui::ClassRegistry& registry);

}  // namespace quorva::common
