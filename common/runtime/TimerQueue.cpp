/*
 * Turns relative waits into absolute due times and keeps them in a fixed-size heap that Update
 * drains. Each due time also takes a running number, because the heap alone does not keep the
 * order of equal priorities.
 */
#include "common/runtime/TimerQueue.h"

#include <chrono>
#include <cmath>

#include "platform/log/Log.h"

namespace quorva::common {
namespace {

std::int64_t steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

TimerQueue::TimerQueue(int queueSize, Clock clock)
    : clock_(clock ? std::move(clock) : Clock(steadyMicros)),
      eventQueue_(queueSize, &TimerQueue::Compare, CallBack{}) {}

int TimerQueue::Compare(const DueTime& a, const DueTime& b) {
    // Compares instead of subtracting, since a 64-bit difference may not fit the int result.
    if (a.micros != b.micros) {
        return a.micros < b.micros ? -1 : 1;
    }
    if (a.order != b.order) {
        return a.order < b.order ? -1 : 1;
    }
    return 0;
}

bool TimerQueue::SetTimer(CallBack callBack, double waitTimeInMs) {
    if (!initialized_) {
        log::error(
            "TimerQueue::SetTimer method Initialize must be called before using the TimerQueue "
            "for scheduling actions");
        return false;
    }
    // Negative, NaN and infinite waits all become 0, due at once; 1.5 ms becomes 1500
    // microseconds.
    double wait = std::isfinite(waitTimeInMs) && waitTimeInMs > 0 ? waitTimeInMs * 1000.0 : 0.0;
    // Clamp far-future waits so the sum cannot overflow.
    constexpr double kMaxWait = 1e15;
    DueTime due{clock_() + static_cast<std::int64_t>(wait < kMaxWait ? wait : kMaxWait),
                nextOrder_++};
    if (!eventQueue_.Push(due, std::move(callBack))) {
        log::error("TimerQueue::SetTimer " + eventQueue_.FullMessage());
        return false;
    }
    return true;
}

void TimerQueue::Update() {
    while (const DueTime* top = eventQueue_.PeekPriority()) {
        // The clock is read anew on each turn, so timers that fall due while a callback runs are
        // also released in this call.
        if (top->micros > clock_()) {
            return;
        }
        // Popping before the call frees the slot, so the callback can set a timer even if the
        // queue was full. After this, top no longer describes this timer.
        CallBack callBack = eventQueue_.Pop();
        if (callBack) {
            callBack();
        }
    }
}

}  // namespace quorva::common
