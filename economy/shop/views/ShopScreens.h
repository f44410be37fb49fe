#pragma once

#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::economy {

// The shop screens' view classes, as the templates name them.
void RegisterShopClasses(ui::ClassRegistry& registry);
// Each shop view with its mediator.
void BindShopMediators(ioc::MediationBinder& binder);

}  // namespace quorva::economy
