#pragma once

#include <cstdint>

namespace quorva::games::texas {

// A seat's new chips: Position the client seat, Money the amount; IsMe for the own seat.
struct UpdateMoneyData {
    bool IsMe = false;
    std::int32_t Position = 0;
    std::int64_t Money = 0;
};

}  // namespace quorva::games::texas
