#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

// The shared behaviours that screen templates name by class.
void RegisterBehaviourClasses(ui::ClassRegistry& registry);

}  // namespace quorva::common
