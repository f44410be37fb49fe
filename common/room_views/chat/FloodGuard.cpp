/*
 * Keeps the times of accepted lines, oldest first, and refuses once the window is full. Times
 * passed in must not run backwards, as forget stops at the first entry still inside the window.
 */
#include "common/room_views/chat/FloodGuard.h"

namespace quorva::common {

void FloodGuard::forget(double now) {
    while (!sent_.empty() && now - sent_.front() >= kWindow) {
        sent_.pop_front();
    }
}

std::size_t FloodGuard::Count(double now) {
    forget(now);
    return sent_.size();
}

bool FloodGuard::Check(double now) {
    if (Blocked(now)) {
        return false;
    }
    if (blocked_) {
        // Released: nothing counted before the block still counts.
        blocked_ = false;
        sent_.clear();
    }
    forget(now);
    if (sent_.size() < kLimit) {
        sent_.push_back(now);
        return true;
    }
    // After lines at 0, 1, 2, 3 and 4, a try at 4.5 blocks until 14.5, while one at 5 would pass
    // because the first line has expired.
    blocked_ = true;
    blockedUntil_ = now + kBlock;
    return false;
}

}  // namespace quorva::common
