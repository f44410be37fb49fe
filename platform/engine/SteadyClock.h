#pragma once

#include <chrono>

#include "platform/engine/FrameClock.h"

namespace quorva::engine {

// The real clock: frame time from the steady clock, wall time from the system.
class SteadyClock final : public FrameClock {
  public:
    SteadyClock();

    std::int32_t tickCount() const override;
    UtcTime utcNow() const override { return std::chrono::system_clock::now(); }

  protected:
    double readSeconds() const override;
    std::chrono::minutes utcOffset() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace quorva::engine
