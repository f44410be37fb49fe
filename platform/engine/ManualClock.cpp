/*
 * Moves time by hand: advance() shifts the running seconds and the wall clock together, and
 * runFrames() does so before each scene frame.
 */
#include "platform/engine/ManualClock.h"

#include <cmath>

#include "platform/engine/Scene.h"

namespace quorva::engine {

void ManualClock::advance(double seconds) {
    if (seconds <= 0.0) {
        return;
    }
    now_ += seconds;
    utc_ += std::chrono::duration_cast<UtcTime::duration>(std::chrono::duration<double>(seconds));
}

std::int32_t ManualClock::tickCount() const {
    const auto ms = tickBase_ + static_cast<std::int64_t>(std::llround(now_ * 1000.0));
    // Keeps the low 32 bits, so a base of 2147483647 reads -2147483648 one millisecond later.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void runFrames(Scene& scene, ManualClock& clock, double dt, int count) {
    for (int i = 0; i < count; ++i) {
        clock.advance(dt);
        scene.frame();
    }
}

}  // namespace quorva::engine
