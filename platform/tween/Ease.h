#pragma once

namespace quorva::tween {

// Easing curves: each maps linear progress 0..1 to eased progress, with
// f(0) = 0 and f(1) = 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The ease used wherever none is chosen.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

double evaluate(Ease ease, double progress);

}  // namespace quorva::tween
