#pragma once

#include "games/tienlen/rules/TienLenCard.h"

namespace quorva::games::tienlen {

// A pair of equal-rank cards, as the double-straight search collects them.
struct CoupleCard {
    CardRef card1;  // the weaker card
    CardRef card2;  // the stronger card
};

}  // namespace quorva::games::tienlen
