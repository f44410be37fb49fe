#pragma once

#include <array>
#include <cstdint>

namespace quorva::games::dice {

// The three bet percentages of the bottom strip: 10, 50, 100 in a room of
// level 4; otherwise by the player's bank level, the third button rising by
// tens from 60 at level 60 to 100 at level 100.
struct DicePercentTable {
    static constexpr std::int32_t kTopRoomLevel = 4;

    static std::array<std::int32_t, 3> For(std::int32_t roomLevel, std::int32_t bankLevel) {
        if (roomLevel == kTopRoomLevel || bankLevel >= 100) {
            return {10, 50, 100};
        }
        if (bankLevel < 60) {
            return {10, 30, 50};
        }
        return {10, 50, bankLevel / 10 * 10};
    }
};

}  // namespace quorva::games::dice
