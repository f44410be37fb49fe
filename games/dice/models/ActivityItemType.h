#pragma once

#include <cstdint>

namespace quorva::games::dice {

// The kind of an activity board row.
enum class ActivityItemType : std::int32_t { Bet = 0, Move = 1, Notice = 2, Result = 3 };

}  // namespace quorva::games::dice
