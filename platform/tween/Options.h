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

struct Options {
    double delay = 0.0;  // seconds before the tween starts, once
    Ease ease = kDefaultEase;
    int loops = 1;  // number of cycles; -1 runs forever
    LoopType loopType = LoopType::Restart;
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
