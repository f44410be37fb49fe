#pragma once

#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

// The lobby shell's view classes for templates: the bars, the background,
// settings and the sound player, level, achievements and the coin log.
void RegisterShellClasses(ui::ClassRegistry& registry);
// Their mediators in the main context.
void BindShellMediators(ioc::MediationBinder& binder);

}  // namespace quorva::lobby
