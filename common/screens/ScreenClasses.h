#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::common {

// Makes the framework's own screen components nameable in screen templates
// (and by "view_add" once the registry is exported to the factory table):
// LoadingView (refs "indicator", "LoadingText", "PercentText"), RotateLoading
// (value "count") and ModuleView, each under "Assets.Quorva.Common.Views.<Name>".
void RegisterScreenClasses(ui::ClassRegistry& registry = ui::ClassRegistry::global());

}  // namespace quorva::common
