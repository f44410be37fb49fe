/*
 * Maps progress to an eased value through a table of curve functions, one for each Ease. Inputs
 * outside 0 to 1 are clamped first, so the curves only see values strictly between the ends.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quorva::tween {
namespace {

using Curve = double (*)(double);

double linear(double t) {
    return t;
}
double inQuad(double t) {
    return t * t;
}
double outQuad(double t) {
    return t * (2.0 - t);
}
double inOutQuad(double t) {
    // The halves meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
}
double inCubic(double t) {
    return t * t * t;
}
double outCubic(double t) {
    const double u = 1.0 - t;
    return 1.0 - u * u * u;
}
double inOutCubic(double t) {
    const double u = 1.0 - t;
    return t < 0.5 ? 4.0 * t * t * t : 1.0 - 4.0 * u * u * u;
}
double inSine(double t) {
    return 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double outSine(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}
double inOutSine(double t) {
    return 0.5 * (1.0 - std::cos(t * std::numbers::pi));
}

// Indexed by Ease.
constexpr std::array<Curve, 10> kCurves = {linear,   inQuad,     outQuad, inOutQuad, inCubic,
                                           outCubic, inOutCubic, inSine,  outSine,   inOutSine};

}  // namespace

double evaluate(Ease ease, double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    // Both ends are returned exactly, as the sine curves can miss them by rounding.
    if (t <= 0.0 || t >= 1.0) {
        return t;
    }
    // The table must keep the order of the enum.
    return kCurves[static_cast<std::size_t>(ease)](t);
}

}  // namespace quorva::tween
