#pragma once

#include "common/context/ModuleContextView.h"
#include "games/dice/DiceContext.h"

namespace quorva::games::dice {

// The module component of a dice room; it makes and owns the DiceContext.
using DiceContextView = common::ModuleContextViewOf<DiceContext>;

// The module list's script name of the component.
inline constexpr const char* kDiceContextViewScript = "Assets.Quorva.DiceModule.DiceContextView";

}  // namespace quorva::games::dice
