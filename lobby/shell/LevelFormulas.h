#pragma once

#include <cstdint>

namespace quorva::lobby {

// The level arithmetic of the level screen, in 64-bit whole numbers that
// saturate at the range's ends instead of overflowing.

// The coin prize of a level: 20000000 for levels up to 99, 10000000 more for
// every further hundred.
std::int64_t PrizeByLevel(std::int64_t level);
// The experience a level starts at: ((200L - 225)^2 - 625) / 100 + 4L - 4.
std::int64_t ExpByLevel(std::int64_t level);
// The level an amount of experience has reached; 1 for none.
std::int32_t LevelByExp(std::int64_t xp);
// The prizes of levels 1 to level together; 0 below level 1.
std::int64_t TotalPrizes(std::int64_t level);

}  // namespace quorva::lobby
