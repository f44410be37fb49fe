#pragma once

#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::economy {

// The bonus module's screen classes, by the names its templates use.
void RegisterBonusClasses(ui::ClassRegistry& registry);
void BindBonusMediators(ioc::MediationBinder& binder);

}  // namespace quorva::economy
