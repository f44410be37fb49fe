/*
 * Tests a component that shows a marker where a touch ends, hides it after a second and reuses it
 * for a later tap. The tests send pointer events, run frames of 0.1 seconds so that the manager
 * can react, and then look at two parents: one holds the markers on show, the other the hidden
 * ones.
 */
#include "common/pool/TouchScreenManager.h"

#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"

namespace quorva::common {
namespace {

class TouchScreenManagerTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so the objects wired here already exist.
    TouchScreenManagerTest() {
        manager.Prefab = marker.get();
        manager.Pool = &pool;
        manager.Used = &used;
    }

    void frames(int count = 1) { engine::runFrames(scene, clock, 0.1, count); }
    void tap(ui::Vec2 at) {
        events.pointerDown(at);
        // A frame between press and release lets the manager see the touch being held.
        frames();
        events.pointerUp(at);
        frames();
    }

    std::unique_ptr<engine::GameObject> marker = engine::GameObject::makeTemplate("Marker");
    engine::ManualClock clock;
    engine::Scene scene{clock};
    ui::EventSystem& events = scene.createObject("EventSystem").addComponent<ui::EventSystem>();
    engine::GameObject& pool = scene.createObject("Pool");
    engine::GameObject& used = scene.createObject("Used");
    TouchScreenManager& manager = scene.createObject("Touch").addComponent<TouchScreenManager>();
};

TEST_F(TouchScreenManagerTest, MarksWhereATapEndsForOneSecondAndReusesTheMarker) {
    frames();
    events.pointerDown({10, 10});
    frames();
    EXPECT_TRUE(manager.onClick);
    EXPECT_EQ(used.childCount(), 0u);  // nothing until the touch ends
    // The touch moves before it ends, which proves that the marker goes to the end point and not
    // to the start at 10, 10.
    events.pointerMove({30, 40});
    events.pointerUp({30, 40});
    frames();
    EXPECT_FALSE(manager.onClick);
    EXPECT_EQ(manager.touchPos, (ui::Vec2{30, 40}));
    ASSERT_EQ(used.childCount(), 1u);
    engine::GameObject* shown = used.child(0);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->position(), (engine::Vector3{30, 40, 0}));

    // Eleven frames make 1.1 seconds, just past the marker's one second.
    frames(11);
    EXPECT_EQ(used.childCount(), 0u);
    ASSERT_EQ(pool.childCount(), 1u);
    EXPECT_EQ(pool.child(0), shown);
    EXPECT_FALSE(shown->activeSelf());

    tap({5, 5});
    ASSERT_EQ(used.childCount(), 1u);
    EXPECT_EQ(used.child(0), shown);  // reused, not copied again
    EXPECT_EQ(pool.childCount(), 0u);
}

TEST_F(TouchScreenManagerTest, TapsBetweenTwoFramesAndTapsInARowEachGetAMarker) {
    frames();
    // Press and release fall between two frames, so no frame sees the touch held, yet it must
    // still count as a tap.
    events.pointerDown({1, 1});
    events.pointerUp({1, 1});
    frames();
    tap({2, 2});  // the first marker still shows: a second one is made
    ASSERT_EQ(used.childCount(), 2u);
    EXPECT_NE(used.child(0), used.child(1));
}

TEST_F(TouchScreenManagerTest, ATouchBegunBeforeTheManagerShowsNoMarker) {
    // Leaves the late manager as the only one that could show a marker. The fixture's manager
    // reference is dead from here on and must not be used.
    scene.destroyImmediate(manager.gameObject());
    events.pointerDown({10, 10});
    frames();
    auto& late = scene.createObject("Late").addComponent<TouchScreenManager>();
    late.Prefab = marker.get();
    late.Used = &used;
    // The late manager gets its first frame while the touch is already down, so the release that
    // follows has no beginning it has seen.
    frames();
    events.pointerUp({10, 10});
    frames();
    EXPECT_EQ(used.childCount(), 0u);
    EXPECT_FALSE(late.onClick);
}

}  // namespace
}  // namespace quorva::common
