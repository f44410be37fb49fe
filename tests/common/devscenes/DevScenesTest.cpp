/*
 * Checks the small demo components on a hand-driven UI scene: a dealer whose buttons switch
 * skeleton animations, a camera that follows a die, a model that scales with its parent, and a
 * list filled with animal rows. Each test builds its objects, sets the component's public fields,
 * and then runs frames before it looks at the result. The fields have to be set before the first
 * frame, because the components take up their starting state there. Time moves only through the
 * scene's clock, so the number and length of frames decide what has happened.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/devscenes/DealerAnimationTest.h"
#include "common/devscenes/TestCameraController.h"
#include "common/devscenes/TestResize3D.h"
#include "common/devscenes/TestScrollerController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollArea.h"
#include "tests/platform/ui/UiScene.h"

namespace quorva::common {
namespace {

using ui::testing::UiScene;

// Each animation lasts one second, which the frame count in the test below relies on. The names
// must match the rows letter for letter, including "Welcom" and "chiabai".
constexpr const char* kDealer = R"({"animations": {
    "Idle_1": {"duration": 1}, "Idle_2": {"duration": 1}, "Welcom": {"duration": 1},
    "Welcom2": {"duration": 1}, "chiabai": {"duration": 1}, "lag": {"duration": 1}}})";

TEST(DealerAnimationTest, EachButtonPlaysItsAnimationAndSomeReturnToIdle) {
    struct Row {
        void (DealerAnimationTest::*op)();
        const char* animation;
        bool loops;
        bool backToIdle;
    };
    const Row rows[] = {
        {&DealerAnimationTest::Idle, "Idle_1", true, false},
        {&DealerAnimationTest::Idle_2, "Idle_2", true, false},
        {&DealerAnimationTest::Welcome, "Welcom", true, true},
        {&DealerAnimationTest::Welcome_2, "Welcom2", true, false},
        {&DealerAnimationTest::ChiaBai, "chiabai", true, true},
        {&DealerAnimationTest::Lag, "lag", false, true},
    };
    UiScene s;
    auto& dealer = s.scene.createObject("Dealer");
    auto& graphic = dealer.addComponent<anim::SkeletonGraphic>();
    graphic.setSkeletonData(anim::SkeletonData::parse(kDealer));
    auto& test = dealer.addComponent<DealerAnimationTest>();
    test.mDealer = &graphic;
    s.frame();
    // Looks the entry on track 0 up afresh at each use, since every button press and every return
    // to idle replaces it.
    const auto current = [&] { return graphic.state()->current(0); };
    ASSERT_NE(test.trackIdle, nullptr);
    EXPECT_EQ(current(), test.trackIdle);
    EXPECT_EQ(current()->animationName(), "Idle_1");
    EXPECT_TRUE(current()->loop());

    for (const Row& row : rows) {
        SCOPED_TRACE(row.animation);
        (test.*row.op)();
        ASSERT_NE(current(), nullptr);
        EXPECT_EQ(current()->animationName(), row.animation);
        EXPECT_EQ(current()->loop(), row.loops);
        // Eleven frames of 0.1 make 1.1 seconds against a duration of 1. A looping entry can still
        // give way to idle here, as "Welcom" does, while "Welcom2" goes on looping.
        engine::runFrames(s.scene, s.clock, 0.1, 11);  // past the end of the first pass
        EXPECT_EQ(current()->animationName(), row.backToIdle ? "Idle_1" : row.animation);
    }
}

TEST(DevScenes, CameraKeepsItsDistanceFromTheDieAndObjectScalesWithItsParent) {
    UiScene s;
    auto& die = s.scene.createObject("Die");
    die.setPosition({1, 2, 3});
    auto& camera = s.scene.createObject("Camera");
    camera.setPosition({5, 5, 5});
    // The starting offset is (5,5,5) minus (1,2,3), that is (4,3,2). With the die at (10,0,0) the
    // camera must therefore stand at (14,3,2).
    camera.addComponent<TestCameraController>().DiceLocation = &die;

    auto& parent = UiScene::box(s.canvas, "Frame", {0, 0, 200, 100}, false);
    auto& model = parent.createChild("Model");
    // The axes start unequal on purpose: once the parent is 300 wide, all three must come out as
    // 3.
    model.setLocalScale({2, 1, 1});
    auto& resize = model.addComponent<TestResize3D>();
    s.frame();
    EXPECT_EQ(resize.Ratio, 2.0f);
    EXPECT_EQ(resize.ParentRect.width, 200.0f);

    die.setPosition({10, 0, 0});
    ui::RectTransform::of(parent).setSizeDelta({300, 100});
    // This step is as long as the clock's fixed step, so that work tied to fixed updates gets its
    // turn too.
    engine::runFrames(s.scene, s.clock, s.clock.fixedDeltaTime());
    EXPECT_EQ(camera.position(), (engine::Vector3{14, 3, 2}));
    EXPECT_EQ(model.localScale(), (engine::Vector3{3, 3, 3}));
}

TEST(TestScrollerController, ListShowsTheAnimalsInOrder) {
    UiScene s;
    auto& list = UiScene::box(s.canvas, "List", {0, 0, 200, 250});
    list.addComponent<ui::RectMask>();
    auto& area = list.addComponent<ui::ScrollArea>();
    auto& content = list.createChild("Content");
    ui::RectTransform& c = ui::RectTransform::of(content);
    // Both anchors lie on the top edge and the pivot is at the top centre, so the content spans
    // the list's width and grows downwards as rows are added.
    c.setAnchorMin({0, 1});
    c.setAnchorMax({1, 1});
    c.setPivot({0.5f, 1});
    c.setSizeDelta({0, 0});
    area.setContent(&c);
    area.setInertia(false);
    auto& scroller = list.addComponent<ui::Scroller>();

    auto& row = UiScene::box(s.canvas, "Row", {0, 0, 200, 100});
    row.addComponent<TestCellView>().animalNameText =
        &row.createChild("Name").addComponent<ui::Text>();
    // The row only serves as the pattern for the cells, so it is switched off and does not show on
    // the canvas itself.
    row.setActive(false);

    auto& controller = list.addComponent<TestScrollerController>();
    controller.myScroller = &scroller;
    controller.TestCellViewPrefab = &row;
    s.frame();
    ASSERT_EQ(controller._data.size(), 12u);
    EXPECT_EQ(controller._data.front().animalName, "Lion");
    EXPECT_EQ(controller._data.back().animalName, "Mouse");

    std::vector<std::string> shown;
    // Inactive children are passed over, because only active cells count as shown. Rows start at
    // 0, 100 and 200, so the third is cut off by the 250 high list but still needs a cell.
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        engine::GameObject* cell = content.child(i);
        if (cell->activeSelf()) {
            shown.push_back(cell->getComponentInChildren<ui::Text>()->text());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Lion", "Bear", "Eagle"}));  // 250 units of 100
}

}  // namespace
}  // namespace quorva::common
