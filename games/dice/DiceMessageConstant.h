#pragma once

#include <string_view>

namespace quorva::games::dice {

// The texts of the client's own bet and move limits.
struct DiceMessageConstant {
    static constexpr std::string_view ERROR_LIMIT_NUMBER_OF_BET = "Number of bet Limited";
    static constexpr std::string_view ERROR_LIMIT_NUMBER_OF_MOVE = "Number of Move Limited";
};

}  // namespace quorva::games::dice
