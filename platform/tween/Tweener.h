#pragma once

#include <cstdint>
#include <memory>

#include "platform/tween/Motion.h"
#include "platform/tween/Options.h"
#include "platform/tween/Target.h"

namespace quorva::tween {

class Tweener;

// Refers to one started tween; stays valid (and inert) after the tween ends
// or its tweener is gone.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool active() const;
    // Stops the tween; with `complete`, first jumps to its end and makes the
    // completion call.
    void kill(bool complete = false);
    void complete() { kill(true); }

  private:
    friend class Tweener;
    struct Core;
    TweenHandle(std::weak_ptr<Core> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    std::weak_ptr<Core> core_;
    std::uint64_t id_ = 0;
};

// Runs tweens on a time step the frame loop hands in (the engine's scaled
// time, so a time scale of 0 holds every tween). Callbacks run inside
// update(), kill() and complete(), in the order the tweens were started.
class Tweener {
  public:
    Tweener();
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // A tween with no delay and no duration is applied and completed inside
    // this call.
    TweenHandle start(Target target, Motion motion, Options options = {});
    // Only the completion call after `seconds`.
    TweenHandle delayedCall(Target target, double seconds, std::function<void()> callback);

    void update(double deltaSeconds);

    // Stops every tween of the target (with `complete`: jumps to the end and
    // makes the completion calls). Returns how many were stopped.
    int kill(const void* targetKey, bool complete = false);
    int complete(const void* targetKey) { return kill(targetKey, true); }
    void killAll(bool complete = false);

    // Scaled seconds, from the update that asked, until the earliest step a tween of any
    // tweener needs (0: the next update; a tween at a rate, or in its delay, knows when), over
    // the updates and starts since the last call; infinity when none asked. The frame loop
    // waits that long when nothing else is due (all tweeners run on the main thread).
    static double nextStep();

    int running() const;
    bool isTweening(const void* targetKey) const;

  private:
    friend class TweenHandle;
    std::shared_ptr<TweenHandle::Core> core_;
};

}  // namespace quorva::tween
