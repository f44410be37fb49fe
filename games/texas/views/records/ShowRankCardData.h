#pragma once

#include <cstdint>

namespace quorva::games::texas {

// A hand rank on client seat Position.
struct ShowRankCardData {
    std::int32_t Position = 0;
    std::int32_t RankCard = 0;
};

}  // namespace quorva::games::texas
