#pragma once

#include <cstdint>
#include <functional>

#include "common/runtime/Heap.h"

namespace quorva::common {

// Timers released in due-time order, on the main thread: `Update` (called once
// a frame by the owner) runs every callback whose due time has come. Due times
// are whole microseconds of a monotonic clock compared exactly; timers due at
// the same moment run in the order they were set.
class TimerQueue {
  public:
    using CallBack = std::function<void()>;
    // Microseconds of a monotonic clock.
    using Clock = std::function<std::int64_t()>;

    // `clock` defaults to the steady system clock.
    explicit TimerQueue(int queueSize, Clock clock = {});

    void Initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }

    // Schedules `callBack` `waitTimeInMs` from now. False, with an error logged,
    // before Initialize or when the queue is full.
    bool SetTimer(CallBack callBack, double waitTimeInMs);

    // Runs the callbacks that are due, earliest first. A callback may set new
    // timers; those due already run in the same call.
    void Update();

    std::int64_t NowInMicroseconds() const { return clock_(); }

  private:
    struct DueTime {
        std::int64_t micros = 0;
        std::uint64_t order = 0;
    };
    static int Compare(const DueTime& a, const DueTime& b);

    Clock clock_;
    Heap<DueTime, CallBack> eventQueue_;
    std::uint64_t nextOrder_ = 0;
    bool initialized_ = false;
};

}  // namespace quorva::common
