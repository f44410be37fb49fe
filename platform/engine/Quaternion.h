#pragma once

#include "platform/engine/Vector3.h"

namespace quorva::engine {

// A rotation. Euler angles are in degrees and compose about z first, then x,
// then y; a positive angle about z turns counter-clockwise on screen.
struct Quaternion {
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Quaternion identity() { return {}; }
    static Quaternion angleAxis(float degrees, Vector3 axis);
    static Quaternion fromEuler(Vector3 degrees);

    // Euler angles in degrees, each in [0, 360).
    Vector3 toEuler() const;
    Quaternion inverse() const { return {w, -x, -y, -z}; }

    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, Vector3 v);
};

}  // namespace quorva::engine
