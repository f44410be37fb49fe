#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/Tracks.h"

namespace quorva::tween {

// A property change over a duration, ready to be started on a tweener or
// placed in a sequence.
struct Motion {
    std::unique_ptr<Track> track;
    double duration = 0.0;
};

template <typename T>
Motion to(Getter<T> get, Setter<T> set, T end, double duration) {
    return {std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end, EndMode::To),
            duration};
}

// Sets `start` at once and moves back to the value the property had.
template <typename T>
Motion from(Getter<T> get, Setter<T> set, T start, double duration) {
    return {std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), start, EndMode::From),
            duration};
}

template <typename T>
Motion by(Getter<T> get, Setter<T> set, T change, double duration) {
    return {std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), change, EndMode::By),
            duration};
}

// Angles in degrees, each turned the shortest way to its target.
template <typename T>
Motion turnTo(Getter<T> get, Setter<T> set, T angles, double duration) {
    return {
        std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), angles, EndMode::TurnTo),
        duration};
}

template <typename T>
Motion path(Getter<T> get, Setter<T> set, std::vector<T> points, double duration) {
    return {std::make_unique<PathTrack<T>>(std::move(get), std::move(set), std::move(points)),
            duration};
}

template <typename T>
Motion punch(Getter<T> get, Setter<T> set, T amount, double duration, int vibrato,
             double elasticity) {
    return {std::make_unique<PunchTrack<T>>(std::move(get), std::move(set), amount, vibrato,
                                            elasticity),
            duration};
}

inline Motion wait(double duration) {
    return {std::make_unique<IdleTrack>(), duration};
}

}  // namespace quorva::tween
