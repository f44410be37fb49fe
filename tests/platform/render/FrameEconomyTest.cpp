#include <gtest/gtest.h>

#include "platform/tween/Tweener.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/platform/render/RenderHarness.h"

namespace quorva::render {
namespace {

using testing::RenderHarness;

TEST(FrameEconomy, AnIdleFrameNeedsNoDrawingAndATweenOrATypedCharacterMarksIt) {
    RenderHarness h(200, 100);
    auto& events = h.scene.createObject("EventSystem").addComponent<ui::EventSystem>();
    auto& box = RenderHarness::box(h.canvas, "Box", {10, 10, 50, 50}, ui::Color::red());
    auto& fieldObject =
        RenderHarness::box(h.canvas, "Field", {80, 10, 100, 40}, ui::Color::white());
    auto& field = fieldObject.addComponent<ui::InputField>();
    auto& text = RenderHarness::box(fieldObject, "Text", {0, 0, 100, 40}, std::nullopt)
                     .addComponent<ui::Text>();
    field.setTextComponent(&text);
    h.shoot();
    EXPECT_FALSE(h.renderer->changed(h.scene));
    engine::runFrames(h.scene, h.clock, 1.0 / 60, 10);
    EXPECT_FALSE(h.renderer->changed(h.scene)) << "frames without a change";

    tween::Tweener tweener;
    tween::colorTo(tweener, *box.getComponent<ui::Image>(), ui::Color::black(), 1.0);
    tweener.update(0.1);
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "a running tween";
    tweener.update(1.0);
    h.shoot();
    tweener.update(0.1);
    EXPECT_FALSE(h.renderer->changed(h.scene)) << "a finished tween";

    field.activate();
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "the caret shows";
    h.shoot();
    EXPECT_FALSE(h.renderer->changed(h.scene));
    events.typeText("a");
    engine::runFrames(h.scene, h.clock, 1.0 / 60);
    EXPECT_EQ(field.text(), "a");
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "a typed character";
    h.shoot();
    engine::runFrames(h.scene, h.clock, 1.0 / 60, 40);
    EXPECT_TRUE(h.renderer->changed(h.scene)) << "the caret blinks off";
}

TEST(FrameEconomy, QuadsOfOneTextureInARowGoInOneGeometryCall) {
    RenderHarness h(200, 100);
    for (int i = 0; i < 20; ++i) {
        RenderHarness::box(h.canvas, "Box" + std::to_string(i),
                           {static_cast<float>(i * 9), 0, 8, 50},
                           ui::Color{0, 0, static_cast<float>(i) / 20, 1});
    }
    const std::size_t before = h.renderer->geometryCalls();
    const Pixels shot = h.shoot();
    EXPECT_EQ(h.renderer->geometryCalls() - before, 1u);
    EXPECT_EQ(RenderHarness::at(shot, 9 * 19 + 4, 75), (testing::Rgba{0, 0, 242, 255}));

    // A text between two runs of boxes splits them: drawing order is kept.
    auto& label = RenderHarness::box(h.canvas, "Label", {0, 50, 200, 50}, std::nullopt);
    label.addComponent<ui::Text>().setText("Hi");
    label.setSiblingIndex(10);
    const std::size_t again = h.renderer->geometryCalls();
    h.shoot();
    EXPECT_EQ(h.renderer->geometryCalls() - again, 3u);
}

}  // namespace
}  // namespace quorva::render
