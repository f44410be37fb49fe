#pragma once

#include <span>

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// Sorts cards ascending by id, in place. Distinct shared cards (the normal
// case) are placed through a 52-bit set in one pass; anything else is
// sorted by comparison.
void SortById(std::span<CardRef> cards);

}  // namespace quorva::games::tienlen
