#pragma once

#include <array>
#include <cstdint>

namespace quorva::games::texas {

// Pot PotIndex paid out: per client seat the amount it wins (0 for the others).
struct WinChipData {
    std::int32_t PotIndex = 0;
    std::array<std::int64_t, 9> WinPosition{};
};

}  // namespace quorva::games::texas
