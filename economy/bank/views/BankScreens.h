#pragma once

#include "platform/ioc/MediationBinder.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::economy {

// The bank screens' view classes, as the templates name them.
void RegisterBankClasses(ui::ClassRegistry& registry);
// Each bank view with its mediator.
void BindBankMediators(ioc::MediationBinder& binder);

}  // namespace quorva::economy
