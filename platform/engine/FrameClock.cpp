/*
 * Turns raw clock readings into frame times, sampled once in beginFrame() and then steady until
 * the next frame.
 */
#include "platform/engine/FrameClock.h"

#include <algorithm>

namespace quorva::engine {

void FrameClock::beginFrame() {
    const double now = readSeconds();
    const double elapsed = std::max(0.0, now - frameStart_);
    frameStart_ = now;
    unscaledDelta_ = static_cast<float>(elapsed);
    // At scale 0.5 a frame of 0.02 seconds adds 0.01 here and to time_; at 0 scaled time stands
    // still.
    delta_ = static_cast<float>(elapsed * scale_);
    time_ += elapsed * scale_;
}

void FrameClock::setFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) {
        fixedDelta_ = seconds;
    }
}

void FrameClock::setTimeScale(float scale) {
    scale_ = std::max(0.0f, scale);
}

LocalTime FrameClock::localNow() const {
    return LocalTime{utcNow().time_since_epoch() + utcOffset()};
}

}  // namespace quorva::engine
