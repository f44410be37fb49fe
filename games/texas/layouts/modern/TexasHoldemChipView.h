#pragma once

#include <string_view>

#include "games/texas/layouts/chips/ChipLayout.h"
#include "games/texas/layouts/chips/TexasChipStacks.h"

namespace quorva::games::texas {

// The modern table's chips and pots: stacks at fixed world offsets on the pot
// objects, opaque at once, up to 15 chips thrown. It plays its demonstration
// once when it starts; no room pairs it with a mediator.
class TexasHoldemChipView final : public TexasChipStacks<TexasHoldemChipView> {
  public:
    static constexpr ChipLayout kLayout = kModernChips;
    static constexpr std::string_view kName = "TexasHoldemChipView";

    void onStart() override;
};

}  // namespace quorva::games::texas
