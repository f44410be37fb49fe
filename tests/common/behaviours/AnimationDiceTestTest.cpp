#include "common/behaviours/AnimationDiceTest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

using engine::Quaternion;

// Two rotations are the same orientation when q and -q agree.
bool sameOrientation(const Quaternion& a, const Quaternion& b) {
    float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    return std::fabs(std::fabs(dot) - 1.0f) < 1e-4f;
}

// Counts draws: every jump draws three numbers.
struct CountingRandom : engine::IRandom {
    engine::Random inner{7};
    int draws = 0;
    float range(float min, float max) override {
        ++draws;
        return inner.range(min, max);
    }
    int range(int min, int max) override { return inner.range(min, max); }
    int jumps() const { return draws / 3; }
};

class DieTest : public ::testing::Test {
  protected:
    void step(int frames = 1, double dt = 0.05) { engine::runFrames(scene, clock, dt, frames); }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    CountingRandom random;
    engine::GameObject& object = scene.createObject("die");
    AnimationDiceTest& die = object.addComponent<AnimationDiceTest>(random);
};

TEST_F(DieTest, StopsOnTheAskedFaces) {
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        die.StartAnimation();
        step(3);
        die.StopAt(face);
        EXPECT_TRUE(sameOrientation(object.rotation(), AnimationDiceTest::faceRotation(face)));
        step(6);  // no further jump once stopped
        EXPECT_TRUE(sameOrientation(object.rotation(), AnimationDiceTest::faceRotation(face)));
        EXPECT_TRUE(object.activeSelf());
    }
}

TEST_F(DieTest, SpinsUntilStopped) {
    die.StartAnimation();
    Quaternion first = object.rotation();
    step(3);  // past 0.1 s: at least one more jump
    EXPECT_FALSE(sameOrientation(object.rotation(), first));

    die.StopAt(0);  // not a face: stops where it is, still shown
    Quaternion frozen = object.rotation();
    step(6);
    EXPECT_TRUE(sameOrientation(object.rotation(), frozen));
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(DieTest, HideRestsOnFaceTwoAndEndsTheSpin) {
    die.StartAnimation();
    step(2);
    die.Hide();
    EXPECT_FALSE(object.activeSelf());
    step(6);
    EXPECT_TRUE(sameOrientation(object.rotation(), AnimationDiceTest::faceRotation(2)));
}

TEST_F(DieTest, RestartWithinAStepKeepsBothRoutines) {
    die.StartAnimation();
    die.StopAt(4);
    die.StartAnimation();  // the first routine sees the flag set again
    EXPECT_EQ(random.jumps(), 2);
    step(3);  // 0.15 s: one more jump from each routine
    EXPECT_EQ(random.jumps(), 4);
    die.StopAt(5);  // one stop ends both
    step(6);
    EXPECT_EQ(random.jumps(), 4);
    EXPECT_TRUE(sameOrientation(object.rotation(), AnimationDiceTest::faceRotation(5)));
}

}  // namespace
}  // namespace quorva::common
