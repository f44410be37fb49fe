/*
 * Maps one 32-bit engine draw onto the requested range; equal integer bounds return without a
 * draw, leaving the sequence where it was.
 */
#include "platform/engine/Random.h"

#include <algorithm>

namespace quorva::engine {

float Random::range(float min, float max) {
    const double unit = static_cast<double>(engine_()) / 4294967295.0;  // [0, 1]
    const double value = min + (static_cast<double>(max) - min) * unit;
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

int Random::range(int min, int max) {
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) {
        return min;
    }
    const std::uint64_t width = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Scales the draw to 0 through width - 1: with width 10, a draw of 2147483648 gives 5.
    const auto offset = static_cast<std::int64_t>((engine_() * width) >> 32);
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

}  // namespace quorva::engine
