#pragma once

#include <cstdint>

#include "platform/engine/FrameClock.h"

namespace quorva::engine {

class Scene;

// Clock driven by hand for tests: time moves only through advance().
class ManualClock final : public FrameClock {
  public:
    // Moves real time (and with it the wall clock and the tick count) forward.
    void advance(double seconds);

    void setUtcNow(UtcTime now) { utc_ = now; }
    void setUtcOffset(std::chrono::minutes offset) { offset_ = offset; }
    // Tick count reading at the clock's start, in milliseconds.
    void setTickBase(std::int64_t milliseconds) { tickBase_ = milliseconds; }

    std::int32_t tickCount() const override;
    UtcTime utcNow() const override { return utc_; }

  protected:
    double readSeconds() const override { return now_; }
    std::chrono::minutes utcOffset() const override { return offset_; }

  private:
    double now_ = 0.0;
    UtcTime utc_{};
    std::chrono::minutes offset_{0};
    std::int64_t tickBase_ = 0;
};

// Advances the clock by dt seconds and runs one frame, count times.
void runFrames(Scene& scene, ManualClock& clock, double dt, int count = 1);

}  // namespace quorva::engine
