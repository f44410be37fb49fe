#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva::games::texas {

// The price of a shield or a peek: 5 % of the table's pots, truncated; the
// sum saturates at the 64-bit range instead of wrapping.
struct TexasSkillPrice {
    static std::int64_t Of(const std::optional<std::vector<std::int64_t>>& pots);
};

}  // namespace quorva::games::texas
