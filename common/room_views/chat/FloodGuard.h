#pragma once

#include <cstddef>
#include <deque>

namespace quorva::common {

// The chat inputs' flood guard on a caller's clock (seconds): at most
// kLimit lines in any kWindow seconds; the attempt after them blocks sending
// for kBlock seconds. A blocked attempt never counts, and the count never
// goes below zero.
class FloodGuard {
  public:
    static constexpr std::size_t kLimit = 5;
    static constexpr double kWindow = 5.0;
    static constexpr double kBlock = 10.0;

    // Whether a line may go out now; counts it when it may.
    bool Check(double now);
    bool Blocked(double now) const { return blocked_ && now < blockedUntil_; }
    // Lines counted within the window ending now.
    std::size_t Count(double now);

  private:
    void forget(double now);

    std::deque<double> sent_;
    bool blocked_ = false;
    double blockedUntil_ = 0;
};

}  // namespace quorva::common
