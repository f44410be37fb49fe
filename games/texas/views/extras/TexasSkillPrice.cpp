/*
 * Adds up the positive pots, counting an absent list as empty, and takes the percentage without
 * overflowing.
 */
#include "games/texas/views/extras/TexasSkillPrice.h"

#include <limits>

namespace quorva::games::texas {

std::int64_t TexasSkillPrice::Of(const std::optional<std::vector<std::int64_t>>& pots) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t sum = 0;
    for (const std::int64_t pot : pots.value_or(std::vector<std::int64_t>{})) {
        if (pot > 0 && __builtin_add_overflow(sum, pot, &sum)) {
            sum = kMax;
        }
    }
    // sum / 100 * 5 + (sum % 100) * 5 / 100 equals sum * 5 / 100 without the product.
    return sum / 100 * 5 + sum % 100 * 5 / 100;
}

}  // namespace quorva::games::texas
