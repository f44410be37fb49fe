#pragma once

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

inline constexpr std::int32_t kPigIndex = 15;

// The test for the pig card (a two), on a card that may be missing.
struct TienLenCardExtension {
    // The card exists and is a two (the pig card).
    static bool IsPig(const TienLenCard* card) { return card && card->index == kPigIndex; }
    static bool IsPig(const TienLenCard& card) { return card.index == kPigIndex; }
};

}  // namespace quorva::games::tienlen
