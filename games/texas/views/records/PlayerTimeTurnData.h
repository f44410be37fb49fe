#pragma once

#include <cstdint>

namespace quorva::games::texas {

// A turn timer of Time seconds on client seat Position.
struct PlayerTimeTurnData {
    std::int32_t Position = 0;
    std::int64_t Time = 0;
};

}  // namespace quorva::games::texas
