#include "lobby/shell/LevelFormulas.h"

#include <cmath>
#include <limits>

namespace quorva::lobby {
namespace {

using Wide = __int128;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t saturate(Wide value) {
    if (value > kMax) {
        return kMax;
    }
    if (value < kMin) {
        return kMin;
    }
    return static_cast<std::int64_t>(value);
}

// Past this the square alone leaves the 64-bit range.
constexpr Wide kSquareLimit = 3'037'000'499;

}  // namespace

std::int64_t PrizeByLevel(std::int64_t level) {
    return saturate(Wide(level / 100) * 10'000'000 + 20'000'000);
}

std::int64_t ExpByLevel(std::int64_t level) {
    const Wide d = Wide(level) * 200 - 225;
    if (d > kSquareLimit || d < -kSquareLimit) {
        return kMax;
    }
    return saturate((d * d - 625) / 100 + Wide(level) * 4 - 4);
}

std::int32_t LevelByExp(std::int64_t xp) {
    const double inner = 100.0 * static_cast<double>(xp < 0 ? 0 : xp) + 625.0;
    const double level = std::ceil(std::floor(std::sqrt(inner) + 25.0) / 200.0);
    constexpr double kTop = std::numeric_limits<std::int32_t>::max();
    return level >= kTop ? std::numeric_limits<std::int32_t>::max()
                         : static_cast<std::int32_t>(level);
}

std::int64_t TotalPrizes(std::int64_t level) {
    if (level < 1) {
        return 0;
    }
    if (level > kMax / 20'000'000) {
        return kMax;  // the base prizes alone pass the range
    }
    // Each level pays 20000000, and 10000000 for every full hundred in it:
    // the hundreds of 1..L sum to 100 q (q - 1) / 2 + q (r + 1), L = 100 q + r.
    const Wide q = level / 100;
    const Wide r = level % 100;
    const Wide hundreds = 100 * q * (q - 1) / 2 + q * (r + 1);
    return saturate(Wide(level) * 20'000'000 + hundreds * 10'000'000);
}

}  // namespace quorva::lobby
