/*
 * Builds rotations from an axis or Euler angles, chains them and applies them to vectors.
 * fromEuler() multiplies right to left, so z acts first, and toEuler() reads the angles back from
 * matrix entries for that same order. Turning a vector relies on unit length, which angleAxis()
 * provides.
 */
#include "platform/engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorva::engine {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

float degrees(float radians) {
    float d = std::fmod(radians / kRadians, 360.0f);
    // fmod keeps the sign, so -90 becomes 270; a tiny negative value can round up to 360, which
    // the return turns into 0.
    if (d < 0.0f) {
        d += 360.0f;
    }
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::angleAxis(float angle, Vector3 axis) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (length == 0.0f) {
        return identity();
    }
    const float half = angle * kRadians * 0.5f;
    // Dividing by the length lets callers pass an axis of any nonzero length.
    const float s = std::sin(half) / length;
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

Quaternion Quaternion::fromEuler(Vector3 e) {
    const Quaternion aboutZ = angleAxis(e.z, {0.0f, 0.0f, 1.0f});
    if (e.x == 0.0f && e.y == 0.0f) {
        return aboutZ;  // the products with the two identities change nothing
    }
    return angleAxis(e.y, Vector3::up()) * angleAxis(e.x, Vector3::right()) * aboutZ;
}

Vector3 Quaternion::toEuler() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const float m02 = 2.0f * (x * z + w * y);
    const float m12 = 2.0f * (y * z - w * x);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    const float m20 = 2.0f * (x * z - w * y);
    // m12 is minus the sine of the x angle; rounding can push it past 1, where asin gives NaN.
    const float ex = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    if (std::fabs(m12) < 0.9999f) {
        return {degrees(ex), degrees(std::atan2(m02, m22)), degrees(std::atan2(m10, m11))};
    }
    // Near 90 or 270 degrees about x, the y and z turns share one axis, so z is reported as 0 and
    // y takes the whole turn.
    return {degrees(ex), degrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Vector3 operator*(const Quaternion& q, Vector3 v) {
    // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    auto cross = [](Vector3 a, Vector3 b) {
        return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vector3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
}

}  // namespace quorva::engine
