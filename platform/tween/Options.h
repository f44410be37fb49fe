#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Ease.h"

namespace quorva::tween {

enum class LoopType {
    Restart,      // every cycle starts again from the start value
    PingPong,     // odd cycles run backwards
    Incremental,  // every cycle continues from the last end by the same change
};

// Steps a second for effects that run without end (a blink, a glow): smooth enough to the eye,
// and an idle screen draws only this often for them.
constexpr double kAmbientRate = 12.0;

struct Options {
    double delay = 0.0;  // seconds before the tween starts, once
    Ease ease = kDefaultEase;
    int loops = 1;  // number of cycles; -1 runs forever
    LoopType loopType = LoopType::Restart;
    // Steps shown a second (0: every update). The value holds between steps, so an effect that
    // runs for long changes its element only this often; the end state is exact.
    double rate = 0.0;
    // While this says no (its element hidden or covered), the tween applies no step and asks
    // for no frame; its time runs on, so it shows again in phase.
    std::function<bool()> shown;
    std::function<void()> onUpdate;    // after every applied step
    std::function<void()> onComplete;  // once, after the last cycle; never when killed

    Options& withDelay(double seconds) {
        delay = seconds;
        return *this;
    }
    Options& withEase(Ease e) {
        ease = e;
        return *this;
    }
    Options& withLoops(int count, LoopType type = LoopType::Restart) {
        loops = count;
        loopType = type;
        return *this;
    }
    Options& withRate(double stepsPerSecond) {
        rate = stepsPerSecond;
        return *this;
    }
    Options& whileShown(std::function<bool()> test) {
        shown = std::move(test);
        return *this;
    }
    Options& withUpdate(std::function<void()> callback) {
        onUpdate = std::move(callback);
        return *this;
    }
    Options& withCompletion(std::function<void()> callback) {
        onComplete = std::move(callback);
        return *this;
    }
};

}  // namespace quorva::tween
