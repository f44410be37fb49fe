#pragma once

#include <string_view>

#include "common/context/ModuleContextView.h"
#include "games/slots/SlotContext.h"

namespace quorva::games::slots {

// The scene component of a slot room; it makes the room's SlotContext.
class SlotContextView : public common::ModuleContextViewOf<SlotContext> {
  public:
    static constexpr std::string_view SCRIPT_NAME = "Assets.Quorva.SlotModule.SlotContextView";
};

}  // namespace quorva::games::slots
