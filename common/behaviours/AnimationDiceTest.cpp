/*
 * Shows a die in one of six fixed orientations or spins it through random ones. Starting raises
 * isAnimation and launches a routine that runs while the flag is set; stopping only lowers the
 * flag, so the routine ends by itself at its next check.
 */
#include "common/behaviours/AnimationDiceTest.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"

namespace quorva::common {
namespace {

constexpr float kSpinStep = 0.1f;

// Euler angles (x, y, z) in degrees that put each face on top.
constexpr std::array<engine::Vector3, 6> kFaces{{
    {90, 0, 0},
    {180, 0, 0},
    {0, 90, 0},
    {0, 270, 0},
    {0, 0, 0},
    {270, 0, 0},
}};

}  // namespace

engine::Quaternion AnimationDiceTest::faceRotation(int whichFace) {
    // whichFace must be 1 to 6, which toDiceFace checks before it calls; face 1 reads entry 0.
    return engine::Quaternion::fromEuler(kFaces[static_cast<std::size_t>(whichFace - 1)]);
}

void AnimationDiceTest::StartAnimation() {
    isAnimation = true;
    Show();
    startRoutine(rotate());
}

void AnimationDiceTest::Show() {
    gameObject().setActive(true);
}

void AnimationDiceTest::StopAt(int whichFace) {
    isAnimation = false;
    Show();
    toDiceFace(whichFace);
}

void AnimationDiceTest::Hide() {
    toDiceFace(2);
    gameObject().setActive(false);
}

void AnimationDiceTest::toDiceFace(int whichFace) {
    if (whichFace < 1 || whichFace > 6) {
        return;
    }
    gameObject().setRotation(faceRotation(whichFace));
}

engine::Routine AnimationDiceTest::rotate() {
    while (isAnimation) {
        gameObject().setRotation(randomRotation());
        co_await engine::waitSeconds(kSpinStep);
    }
}

// Uniform over all orientations, from three uniform numbers.
engine::Quaternion AnimationDiceTest::randomRotation() {
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    float u1 = random_.range(0.0f, 1.0f);
    float u2 = random_.range(0.0f, 1.0f) * kTurn;
    float u3 = random_.range(0.0f, 1.0f) * kTurn;
    // The squares of a and b add up to (1 - u1) + u1 = 1, so the quaternion has unit length
    // whatever is drawn.
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return {b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)};
}

}  // namespace quorva::common
