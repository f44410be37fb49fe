#pragma once

#include <array>
#include <cstdint>

namespace quorva::games::texas {

// The two hole cards of client seat Position, turned face up.
struct BigCardData {
    std::array<std::int32_t, 2> Cards{};
    std::int32_t Position = 0;
};

}  // namespace quorva::games::texas
