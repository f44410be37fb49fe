/*
 * Checks small layout behaviours by placing objects in a scene, stepping it and reading back
 * rectangles, scales and positions. The fixture supplies a parent of 200 by 100 with one child,
 * and the expected numbers of the anchor and scale tests follow from that size. Most behaviours
 * act while frames run, but FitAnchors acts inside its call, the running light also needs its
 * tweener advanced, and the colour conversion is a plain function tested without a scene.
 */
#include <gtest/gtest.h>

#include "common/behaviours/AnchorsToCorners.h"
#include "common/behaviours/AudioVisualizeView.h"
#include "common/behaviours/AutoScaler.h"
#include "common/behaviours/DefaultAutoHeightForText.h"
#include "common/behaviours/FollowObject.h"
#include "common/behaviours/RunningLight.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

namespace quorva::common {
namespace {

using ui::Vec2;

bool near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() { parentRect.setSizeDelta({200, 100}); }

    // Each frame lasts exactly one fixed step, so count is also the number of fixed steps that
    // pass.
    void fixedSteps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::runFrames(scene, clock, clock.fixedDeltaTime());
        }
    }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& parent = scene.createObject("parent");
    ui::RectTransform& parentRect = ui::RectTransform::of(parent);
    engine::GameObject& child = parent.createChild("child");
    ui::RectTransform& childRect = ui::RectTransform::of(child);
};

TEST_F(LayoutTest, FitAnchorsMovesAnchorsOntoTheCorners) {
    struct Row {
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
        Vec2 fittedMin, fittedMax;
    };
    // An offset divided by the parent's size is the distance its anchor moves. First row: 10/200 =
    // 0.05 and 20/100 = 0.2 from the lower corner, 1 - 0.05 = 0.95 and 1 - 0.2 = 0.8 at the upper.
    // Last row: 0.5 - 50/200 = 0.25 and 0.5 + 50/200 = 0.75.
    const Row rows[] = {
        {{0, 0}, {1, 1}, {10, 20}, {-10, -20}, {0.05f, 0.2f}, {0.95f, 0.8f}},
        {{0.2f, 0.3f}, {0.6f, 0.7f}, {0, 0}, {0, 0}, {0.2f, 0.3f}, {0.6f, 0.7f}},  // fitted
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -25}, {50, 25}, {0.25f, 0.25f}, {0.75f, 0.75f}},
    };
    auto& fitter = child.addComponent<AnchorsToCorners>();
    for (const Row& row : rows) {
        childRect.setAnchorMin(row.anchorMin);
        childRect.setAnchorMax(row.anchorMax);
        childRect.setOffsetMin(row.offsetMin);
        childRect.setOffsetMax(row.offsetMax);
        ui::Rect before = childRect.rect();
        Vec2 centreBefore = childRect.screenCenter();
        fitter.FitAnchors();
        EXPECT_TRUE(near(childRect.anchorMin(), row.fittedMin));
        EXPECT_TRUE(near(childRect.anchorMax(), row.fittedMax));
        // With the anchors on the corners no offset remains, while size and centre must come out
        // as they were before the call.
        EXPECT_TRUE(near(childRect.offsetMin(), {0, 0}));
        EXPECT_TRUE(near(childRect.offsetMax(), {0, 0}));
        EXPECT_TRUE(
            near({childRect.rect().width, childRect.rect().height}, {before.width, before.height}));
        EXPECT_TRUE(near(childRect.screenCenter(), centreBefore));  // did not move
    }
}

TEST_F(LayoutTest, FitAnchorsWithoutAParentRectangleDoesNothing) {
    auto& loose = scene.createObject("loose");
    auto& rect = ui::RectTransform::of(loose);
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setOffsetMin({10, 10});
    loose.addComponent<AnchorsToCorners>().FitAnchors();
    // There is no parent size to divide by, so the offset must stay as set.
    EXPECT_EQ(rect.offsetMin(), (Vec2{10, 10}));
}

TEST_F(LayoutTest, AutoScalerFollowsTheParentSize) {
    child.setLocalScale({2, 3, 1});
    auto& scaler = child.addComponent<AutoScaler>();
    scaler.SetParentRect();
    EXPECT_EQ(scaler.ParentRect, (Vec2{200, 100}));
    fixedSteps(1);
    parentRect.setSizeDelta({400, 50});
    fixedSteps(1);
    // Each axis is scaled by the new parent size over the recorded one: 2 * 400/200 = 4 and 3 *
    // 50/100 = 1.5. The z scale ends at 0.
    EXPECT_EQ(child.localScale(), (engine::Vector3{4, 1.5f, 0}));

    auto& other = parent.createChild("other");
    other.addComponent<AutoScaler>();  // no parent size given: left alone
    fixedSteps(1);
    // Without SetParentRect the scale keeps its z of 1 as well.
    EXPECT_EQ(other.localScale(), engine::Vector3::one());
}

TEST_F(LayoutTest, FollowersTakeTheTargetsWorldPosition) {
    auto& target = scene.createObject("target");
    target.setPosition({5, 6, 7});
    auto& follower = scene.createObject("follower");
    follower.setLocalScale({2, 2, 2});
    follower.addComponent<FollowObject>().FollowTarget = &target;
    auto& image = scene.createObject("image");
    image.addComponent<FollowImage>().BaseTrans = &target;
    fixedSteps(1);
    EXPECT_EQ(follower.position(), target.position());
    EXPECT_EQ(image.position(), target.position());
    EXPECT_EQ(follower.localScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(LayoutTest, CellHeightFollowsItsText) {
    auto& cell = parent.createChild("cell");
    auto& layout = cell.addComponent<ui::LayoutElement>();
    auto& log = cell.createChild("TxtLog");
    auto& logRect = ui::RectTransform::of(log);
    logRect.setSizeDelta({100, 42});
    cell.addComponent<DefaultAutoHeightForText>();
    fixedSteps(1);
    EXPECT_EQ(layout.preferredHeight, 42);
    logRect.setSizeDelta({100, 80});
    fixedSteps(1);
    // The height is read again as the steps go on, so a text that grows after the first layout
    // still stretches its cell.
    EXPECT_EQ(layout.preferredHeight, 80);
}

TEST_F(LayoutTest, RunningLightSweepsAndStartsAgain) {
    tween::Tweener tweener;
    auto& light = scene.createObject("light");
    light.addComponent<RunningLight>(tweener);
    engine::runFrames(scene, clock, 0.01);
    EXPECT_EQ(light.localPosition(), (engine::Vector3{-200, 0, 0}));
    // The tweener is separate from the scene's clock, so only these calls move the light. A sweep
    // takes about 3 s: at 2.999 s it is near its end, and at 3.001 s it is back near -200.
    tweener.update(2.999);
    EXPECT_GT(light.localPosition().x, 590.0f);
    tweener.update(0.002);  // a new sweep
    EXPECT_LT(light.localPosition().x, -190.0f);
}

TEST(AudioVisualizeView, HSVtoRGB) {
    struct Row {
        float h, s, v;
        ui::Color rgb;
    };
    // A hue of 0.25 is 1.5 sixths of the circle, halfway from yellow to green, hence red 0.5 and
    // green about 1. The tolerance of 0.002 covers the 0.999 and 0.001.
    const Row rows[] = {
        {0.25f, 1, 1, {0.5f, 0.999f, 0.001f, 1}},
        {1.25f, 1, 1, {0.5f, 0.999f, 0.001f, 1}},      // whole turns wrap
        {0.5f, 0.0005f, 0.4f, {0.4f, 0.4f, 0.4f, 1}},  // grey
    };
    for (const Row& row : rows) {
        ui::Color c = AudioVisualizeView::HSVtoRGB(row.h, row.s, row.v, 1);
        EXPECT_NEAR(c.r, row.rgb.r, 2e-3f);
        EXPECT_NEAR(c.g, row.rgb.g, 2e-3f);
        EXPECT_NEAR(c.b, row.rgb.b, 2e-3f);
    }
    // Compared exactly: 1.25 and 0.25 are exact in binary, so taking off the whole turn loses
    // nothing.
    EXPECT_EQ(AudioVisualizeView::HSVtoRGB(1.25f, 1, 1, 1),
              AudioVisualizeView::HSVtoRGB(0.25f, 1, 1, 1));
    // With zero saturation the result is opaque, whatever the 0.2 passed as alpha.
    EXPECT_EQ(AudioVisualizeView::HSVtoRGB(0.5f, 0.0f, 0.3f, 0.2f).a, 1.0f);
}

}  // namespace
}  // namespace quorva::common
