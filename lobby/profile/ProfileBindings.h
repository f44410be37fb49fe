#pragma once

#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

// The profile screens' classes (own and other profile, password and user
// name forms, report form) and their mediations in the main context.
void RegisterProfileClasses(ui::ClassRegistry& registry);
void BindProfileMediators(ioc::MediationBinder& mediations);

}  // namespace quorva::lobby
