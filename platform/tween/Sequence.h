#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Motion.h"

namespace quorva::tween {

// Motions, waits and calls laid out on one timeline; `build()` turns it into
// a single motion that a tweener runs (and kills) as one tween.
class Sequence {
  public:
    // Starts after everything added so far.
    Sequence& append(Motion motion, Ease ease = kDefaultEase);
    // Starts together with the motion appended last.
    Sequence& join(Motion motion, Ease ease = kDefaultEase);
    Sequence& interval(double seconds);
    // Runs when the timeline reaches the current end.
    Sequence& call(std::function<void()> callback);

    double duration() const { return end_; }
    Motion build() &&;

    struct Step {
        std::unique_ptr<Track> track;
        double start = 0.0;
        double duration = 0.0;
        Ease ease = kDefaultEase;
    };
    struct Call {
        double at = 0.0;
        std::function<void()> callback;
    };

  private:
    std::vector<Step> steps_;
    std::vector<Call> calls_;
    double end_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace quorva::tween
