#pragma once

#include <cstdint>
#include <string_view>

namespace quorva::games::slots {

// Checked 64-bit sums and products of the slot screen: a result beyond the
// range saturates and is logged with the place it came from.
std::int64_t SlotMul(std::int64_t a, std::int64_t b, std::string_view where);
std::int64_t SlotAdd(std::int64_t a, std::int64_t b, std::string_view where);

}  // namespace quorva::games::slots
