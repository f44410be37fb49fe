#pragma once

#include <cmath>

namespace quorva::tween {

// Arithmetic the tweens need of a value type. The default works for any type
// with +, - and multiplication by a float (vectors, colours); specialise it
// for types without those operators. `shortestTurn` wraps an angle difference
// (degrees) into (-180, 180]; specialisations for vector types wrap each
// component.
template <typename T>
struct ValueTraits {
    static T add(const T& a, const T& b) { return a + b; }
    static T sub(const T& a, const T& b) { return a - b; }
    static T scale(const T& a, double k) { return a * static_cast<float>(k); }
    static double length(const T& a);
    static T shortestTurn(const T& delta);
};

namespace detail {
inline double wrapDegrees(double delta) {
    double d = std::fmod(delta, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}
}  // namespace detail

template <>
struct ValueTraits<float> {
    static float add(float a, float b) { return a + b; }
    static float sub(float a, float b) { return a - b; }
    static float scale(float a, double k) { return static_cast<float>(a * k); }
    static double length(float a) { return std::fabs(a); }
    static float shortestTurn(float d) { return static_cast<float>(detail::wrapDegrees(d)); }
};

template <>
struct ValueTraits<double> {
    static double add(double a, double b) { return a + b; }
    static double sub(double a, double b) { return a - b; }
    static double scale(double a, double k) { return a * k; }
    static double length(double a) { return std::fabs(a); }
    static double shortestTurn(double d) { return detail::wrapDegrees(d); }
};

template <typename T>
T lerp(const T& a, const T& b, double t) {
    using Tr = ValueTraits<T>;
    return Tr::add(a, Tr::scale(Tr::sub(b, a), t));
}

}  // namespace quorva::tween
