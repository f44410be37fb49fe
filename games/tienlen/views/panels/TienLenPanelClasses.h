#pragma once

#include "platform/ui/ClassRegistry.h"

namespace quorva::games::tienlen {

// The phone table's side panels and gift layers, as templates name them.
void RegisterTienLenPanelClasses(ui::ClassRegistry& r);

}  // namespace quorva::games::tienlen
