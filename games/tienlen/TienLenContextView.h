#pragma once

#include "common/context/ModuleContextView.h"
#include "games/tienlen/TienLenContext.h"

namespace quorva::games::tienlen {

// The module component of a Tien Len room; it makes and owns the TienLenContext.
// A class of its own: the room screens tell the game by the component's name.
class TienLenContextView : public common::ModuleContextViewOf<TienLenContext> {};

// The module list's script name of the component.
inline constexpr const char* kTienLenContextViewScript =
    "Assets.Quorva.TienLenModule.TienLenContextView";

}  // namespace quorva::games::tienlen
