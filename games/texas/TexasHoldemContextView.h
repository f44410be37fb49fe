#pragma once

#include "common/context/ModuleContextView.h"
#include "games/texas/TexasHoldemContext.h"

namespace quorva::games::texas {

// The module component of a Texas hold'em room; it makes and owns the
// TexasHoldemContext.
using TexasHoldemContextView = common::ModuleContextViewOf<TexasHoldemContext>;

// The module list's script name of the component.
inline constexpr const char* kTexasHoldemContextViewScript =
    "Assets.Quorva.TexasHoldemModule.TexasHoldemContextView";

}  // namespace quorva::games::texas
