#pragma once

#include <cstddef>

namespace quorva::games::texas {

// How one table layout draws its chips: the desktop layout places stacks by
// chip size and fades the animated ones in; the modern one places them by
// fixed world offsets on the pot objects themselves, all opaque at once.
struct ChipLayout {
    // An amount that no chip value fits is drawn as one smallest chip.
    bool smallestChipWhenNoneFits;
    // A chip taken for use gets the chip template's size and scale 1.
    bool sizesChipsToTemplate;
    // Stack offsets in world units (5, 10, 20) instead of chip sizes.
    bool worldOffsets;
    // Stacks stand on the pot objects (centre pots 10 units left) rather
    // than on their "ChipPos" points.
    bool stacksOnPotObjects;
    // Animated stacks fade in chip by chip; otherwise every chip is opaque.
    bool fadesAnimatedStacks;
    // Chips of the centre, bet and gather stacks fit their anchors.
    bool fitsAnchors;
    // Chips one bet throws at most.
    std::size_t mostThrown;
};

inline constexpr ChipLayout kDesktopChips{true, true, false, false, true, true, 7};
inline constexpr ChipLayout kModernChips{false, false, true, true, false, false, 15};

}  // namespace quorva::games::texas
