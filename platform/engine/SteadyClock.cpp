/*
 * Measures frame time with the steady clock relative to construction, so changes to the wall clock
 * do not disturb it; only the local offset comes from the system's time zone.
 */
#include "platform/engine/SteadyClock.h"

#include <time.h>

#include <cstdint>

namespace quorva::engine {

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::readSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::int32_t SteadyClock::tickCount() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    // The cast keeps the low 32 bits, so the count wraps to negative after 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::chrono::minutes SteadyClock::utcOffset() const {
    const time_t now = ::time(nullptr);
    tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        return std::chrono::minutes{0};
    }
    // tm_gmtoff counts seconds: 19800 gives 330 minutes.
    return std::chrono::minutes{local.tm_gmtoff / 60};
}

}  // namespace quorva::engine
