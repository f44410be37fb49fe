#pragma once

#include "common/context/ClientSetup.h"

namespace quorva::games::slots {

// Registers the slot room: its module component under the script name the
// module list gives ("Assets.Quorva.SlotModule.SlotContextView"). The slot
// screens' classes and mediations come with the screens.
void install(common::ClientSetup& setup);

}  // namespace quorva::games::slots
