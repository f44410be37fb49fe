#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::videochat {

// The room's effect layers, the like effect's parts, the shop-gift layer and
// the particle systems the effect templates carry.
void RegisterEffectClasses(ui::ClassRegistry& registry);

}  // namespace quorva::videochat
