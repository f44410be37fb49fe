#pragma once

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::tienlen {

inline constexpr std::int32_t kPigIndex = 15;

struct TienLenCardExtension {
    // The card exists and is a two (the pig card).
    static bool IsPig(const TienLenCard* card) { return card && card->index == kPigIndex; }
    static bool IsPig(const TienLenCard& card) { return card.index == kPigIndex; }
};

}  // namespace quorva::tienlen
