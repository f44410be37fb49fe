#pragma once

#include <cstdint>

namespace quorva::games::texas {

// Status Action (a KeyStatusPlayer value) shown on client seat Position.
struct PlayerActionNameData {
    std::int32_t Position = 0;
    std::int32_t Action = 0;
};

}  // namespace quorva::games::texas
