#pragma once

#include <string_view>

#include "games/texas/layouts/chips/ChipLayout.h"
#include "games/texas/layouts/chips/TexasChipStacks.h"
#include "platform/ui/Geometry.h"

namespace quorva::games::texas {

// The desktop table's chips and pots: stacks laid out by chip size, the
// animated ones fading in; an amount no chip fits shows one smallest chip.
// The desktop table view calls it; its mediator hands it the room's events.
class DefaultTexasHoldemChipView final : public TexasChipStacks<DefaultTexasHoldemChipView> {
  public:
    static constexpr ChipLayout kLayout = kDesktopChips;
    static constexpr std::string_view kName = "DefaultTexasHoldemChipView";

    ui::Vec2 GetChipRect() const { return chipRect(); }
};

}  // namespace quorva::games::texas
