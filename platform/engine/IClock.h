#pragma once

#include <chrono>
#include <cstdint>

namespace quorva::engine {

using UtcTime = std::chrono::system_clock::time_point;
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// The one source of time for the whole client. Frame values (deltas, time)
// change only when the frame loop calls beginFrame(); the others are read live.
class IClock {
  public:
    virtual ~IClock() = default;

    // Samples the time source and computes this frame's deltas.
    virtual void beginFrame() = 0;

    // Scaled frame delta in seconds (0 while the time scale is 0).
    virtual float deltaTime() const = 0;
    virtual float unscaledDeltaTime() const = 0;
    // Length of one fixed step in scaled seconds.
    virtual float fixedDeltaTime() const = 0;
    virtual void setFixedDeltaTime(float seconds) = 0;
    // Factor from real to scaled time; 0 stops scaled time and scaled waits.
    virtual float timeScale() const = 0;
    virtual void setTimeScale(float scale) = 0;

    // Scaled seconds since start, at the start of this frame.
    virtual double time() const = 0;
    // Real seconds since start, at the start of this frame.
    virtual double unscaledTime() const = 0;
    // Real seconds since start, read now.
    virtual double realtimeSinceStartup() const = 0;
    // Milliseconds since system start-up as a signed 32-bit number that wraps.
    virtual std::int32_t tickCount() const = 0;
    virtual UtcTime utcNow() const = 0;
    virtual LocalTime localNow() const = 0;
};

}  // namespace quorva::engine
