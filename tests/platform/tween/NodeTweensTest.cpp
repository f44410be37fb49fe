/*
 * Checks the tweens that move, scale and turn scene objects, driven by scene frames instead of
 * direct updates. World ties a manual clock, a scene and a tweener together: frames() advances
 * clock and scene, and the runner component carries that time on to the tweener. Tests start a
 * tween, step a number of frames and read the object's transform back, so the results do not
 * depend on real time.
 */
#include "platform/tween/NodeTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::tween {
namespace {

using engine::GameObject;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// The order of the members matters: the scene is built on the clock, and the constructor body
// needs both the scene and the tweener to exist.
struct World {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<Tweener> tweener = std::make_shared<Tweener>();
    World() { scene.createObject("tweens").addComponent<TweenRunner>(tweener); }
    void frames(int count, double dt = 0.1) { engine::runFrames(scene, clock, dt, count); }
};

TEST(NodeTweens, TransformTweensReachTheirEnds) {
    struct Row {
        const char* name;
        std::function<void(Tweener&, GameObject&)> start;
        std::function<Vector3(GameObject&)> read;
        Vector3 end;
    };
    const Row rows[] = {
        {"local move",
         [](Tweener& t, GameObject& o) {
             moveLocal(t, o, {600, 0, 0}, 1.0);
         },
         [](GameObject& o) { return o.localPosition(); },
         {600, 0, 0}},
        {"world move under a moved parent",
         [](Tweener& t, GameObject& o) {
             moveWorld(t, o, {0, 250, 0}, 1.0);
         },
         [](GameObject& o) { return o.position(); },
         {0, 250, 0}},
        {"world y only",
         [](Tweener& t, GameObject& o) { moveWorldY(t, o, -100, 0.5); },
         [](GameObject& o) { return o.position(); },
         {105, -100, 0}},
        {"world path",
         [](Tweener& t, GameObject& o) {
             moveWorldPath(t, o, {{0, 0, 0}, {50, 50, 0}}, 0.4);
         },
         [](GameObject& o) { return o.position(); },
         {50, 50, 0}},
        {"scale",
         [](Tweener& t, GameObject& o) {
             scaleTo(t, o, {0.2f, 0.2f, 1}, 0.1);
         },
         [](GameObject& o) { return o.localScale(); },
         {0.2f, 0.2f, 1}},
        {"punch scale returns",
         [](Tweener& t, GameObject& o) {
             // A punch swings away and comes back, so the expected end is the starting scale and
             // not the vector passed in.
             punchScale(t, o, {0.4f, 0.4f, 0.4f}, 0.3, 0, 0);
         },
         [](GameObject& o) { return o.localScale(); },
         {1, 1, 1}},
        {"rotation the shortest way",
         [](Tweener& t, GameObject& o) {
             // From 0 to 350 degrees the short way is 10 degrees backwards, and the angle reads
             // -10 because it is not wrapped into 0 to 360.
             rotateLocal(t, o, {0, 90, 350}, 0.2);
         },
         [](GameObject& o) { return o.localEulerAngles(); },
         {0, 90, -10}},
        {"moving from a start",
         [](Tweener& t, GameObject& o) {
             // The given position is the start, and the place where the object already stands, (5,
             // 5, 0), becomes the end.
             moveLocalFrom(t, o, {0, -720, 0}, 0.5);
         },
         [](GameObject& o) { return o.localPosition(); },
         {5, 5, 0}},
    };
    for (const auto& row : rows) {
        World world;
        GameObject& parent = world.scene.createObject("parent");
        parent.setLocalPosition({100, 0, 0});
        GameObject& object = parent.createChild("object");
        // Under the parent at x = 100 the object starts at world (105, 5, 0). That is why the row
        // that moves only y expects x to stay 105, and why a world move that mixed up the two
        // spaces would miss by 100.
        object.setLocalPosition({5, 5, 0});
        row.start(*world.tweener, object);
        // Twelve frames of 0.1 make 1.2 s, longer than the longest tween, so each one must stop at
        // its end and not run past it.
        world.frames(12);
        expectNear(row.read(object), row.end, row.name);
        EXPECT_EQ(world.tweener->running(), 0) << row.name;
    }
}

TEST(NodeTweens, TimeScaleZeroHoldsTweens) {
    World world;
    GameObject& object = world.scene.createObject("object");
    bool done = false;
    moveLocal(*world.tweener, object, {10, 0, 0}, 1.0,
              Options().withEase(Ease::Linear).withCompletion([&] { done = true; }));
    // Half of the 1 s has passed, so the linear move stands at 5 of 10.
    world.frames(5);
    world.clock.setTimeScale(0);
    // At normal speed these 5 s would finish the tween many times over.
    world.frames(50);
    EXPECT_NEAR(object.localPosition().x, 5, 1e-3);
    EXPECT_FALSE(done);
    world.clock.setTimeScale(1);
    // One frame more than the missing 0.5 s needs, because sums of 0.1 may fall just short.
    world.frames(6);
    EXPECT_TRUE(done);
}

TEST(NodeTweens, DestroyedObjectGetsNoCompletion) {
    World world;
    GameObject& object = world.scene.createObject("chip");
    bool done = false;
    moveWorld(*world.tweener, object, {0, 250, 0}, 2.0,
              Options().withCompletion([&] { done = true; }));
    world.frames(2);
    world.scene.destroy(object);
    // These 3 s reach past the tween's 2 s, so a completion that was still going to come would
    // have come by now.
    world.frames(30);
    EXPECT_FALSE(done);
    EXPECT_EQ(world.tweener->running(), 0);
}

TEST(NodeTweens, EndlessIncrementalTurnKeepsTurning) {
    World world;
    GameObject& wheel = world.scene.createObject("wheel");
    // The -1 means endless loops, and each incremental loop starts where the last one ended. In 1
    // s there are four loops of -180, which add up to -720.
    rotateLocalBy(*world.tweener, wheel, {0, 0, -180}, 0.25,
                  Options().withEase(Ease::Linear).withLoops(-1, LoopType::Incremental));
    world.frames(10);  // 1 s at 720 degrees a second
    EXPECT_NEAR(wheel.localEulerAngles().z, -720, 1e-2);
    // The tween is found by the address of its object, and the result is the number of tweens
    // stopped.
    EXPECT_EQ(world.tweener->kill(&wheel), 1);
}

}  // namespace
}  // namespace quorva::tween
