/*
 * Adds up start times for motions and calls, then plays them as one track. build() moves the lists
 * into a SequenceTrack, whose apply() turns progress into seconds and brings each step up to that
 * moment.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <utility>

namespace quorva::tween {
namespace {

class SequenceTrack final : public Track {
  public:
    SequenceTrack(std::vector<Sequence::Step> steps, std::vector<Sequence::Call> calls,
                  double total)
        : steps_(std::move(steps)),
          calls_(std::move(calls)),
          total_(total),
          begun_(steps_.size(), false),
          done_(steps_.size(), false) {}

    // Steps begin one by one in advanceStep, so each reads the values that earlier steps left.
    void begin() override {}

    void apply(double eased) override {
        // The tween's own ease bends the whole timeline, on top of each step's ease.
        const double now = eased * total_;
        if (now < last_) {
            rewind();
        }
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            advanceStep(i, now);
        }
        for (const auto& call : calls_) {
            // last_ starts at -1 so that a call at 0 still runs.
            if (call.at > last_ && call.at <= now) {
                call.callback();
            }
        }
        last_ = now;
    }

  private:
    void advanceStep(std::size_t i, double now) {
        auto& step = steps_[i];
        if (done_[i] || step.start > now) {
            return;
        }
        if (!begun_[i]) {
            step.track->begin();
            begun_[i] = true;
        }
        const double local =
            step.duration > 0.0 ? std::clamp((now - step.start) / step.duration, 0.0, 1.0) : 1.0;
        step.track->apply(evaluate(step.ease, local));
        // A finished step stops writing, leaving its property free for later steps.
        done_[i] = local >= 1.0;
    }

    // A restarted loop puts every started step back to its start.
    void rewind() {
        // Goes backwards so that, where steps share a property, the earliest one's start value is
        // written last. begun_ stays set, so the captured starts are reused.
        for (std::size_t i = steps_.size(); i-- > 0;) {
            if (begun_[i]) {
                steps_[i].track->apply(0.0);
            }
            done_[i] = false;
        }
        last_ = -1.0;
    }

    std::vector<Sequence::Step> steps_;
    std::vector<Sequence::Call> calls_;
    double total_;
    std::vector<bool> begun_;
    std::vector<bool> done_;
    double last_ = -1.0;
};

}  // namespace

Sequence& Sequence::append(Motion motion, Ease ease) {
    lastStart_ = end_;
    end_ += std::max(0.0, motion.duration);
    steps_.push_back({std::move(motion.track), lastStart_, std::max(0.0, motion.duration), ease});
    return *this;
}

// Appending 2 seconds and joining 3 starts both at 0 and moves the end to 3.
Sequence& Sequence::join(Motion motion, Ease ease) {
    const double duration = std::max(0.0, motion.duration);
    end_ = std::max(end_, lastStart_ + duration);
    steps_.push_back({std::move(motion.track), lastStart_, duration, ease});
    return *this;
}

Sequence& Sequence::interval(double seconds) {
    end_ += std::max(0.0, seconds);
    // A join after a gap starts at the gap's end.
    lastStart_ = end_;
    return *this;
}

Sequence& Sequence::call(std::function<void()> callback) {
    calls_.push_back({end_, std::move(callback)});
    return *this;
}

Motion Sequence::build() && {
    const double total = end_;
    return {std::make_unique<SequenceTrack>(std::move(steps_), std::move(calls_), total), total};
}

}  // namespace quorva::tween
