#pragma once

#include "platform/engine/IClock.h"

namespace quorva::engine {

// Frame bookkeeping shared by the real and the manual clock; subclasses only
// provide the raw readings.
class FrameClock : public IClock {
  public:
    void beginFrame() override;
    float deltaTime() const override { return delta_; }
    float unscaledDeltaTime() const override { return unscaledDelta_; }
    float fixedDeltaTime() const override { return fixedDelta_; }
    void setFixedDeltaTime(float seconds) override;
    float timeScale() const override { return scale_; }
    void setTimeScale(float scale) override;
    double time() const override { return time_; }
    double unscaledTime() const override { return frameStart_; }
    double realtimeSinceStartup() const override { return readSeconds(); }
    LocalTime localNow() const override;

  protected:
    // Monotonic seconds since the clock was made.
    virtual double readSeconds() const = 0;
    virtual std::chrono::minutes utcOffset() const = 0;

  private:
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float fixedDelta_ = 0.02f;
    float scale_ = 1.0f;
    double time_ = 0.0;
    double frameStart_ = 0.0;
};

}  // namespace quorva::engine
