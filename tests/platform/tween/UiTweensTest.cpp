/*
 * Runs tweens on real UI components inside a small scene, where a TweenRunner component steps the
 * shared Tweener as frames pass. Tests start a tween through a helper such as fade() or fillTo(),
 * run quarter-second frames, then read the property back from the component. They also check that
 * a slider reports its changes and that destroying a component stops its tween.
 */
#include "platform/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"

namespace quorva::tween {
namespace {

// Member order matters: the scene is built from the clock, and the element is created in the
// scene. The runner shares ownership of the tweener, so tests can start tweens on it directly.
struct World {
    engine::ManualClock clock;
    engine::Scene scene{clock};
    std::shared_ptr<Tweener> tweener = std::make_shared<Tweener>();
    engine::GameObject& element = scene.createObject("element");
    World() { scene.createObject("tweens").addComponent<TweenRunner>(tweener); }
    void frames(int count) { engine::runFrames(scene, clock, 0.25, count); }
};

TEST(UiTweens, PropertiesReachTheirEndsLinearly) {
    struct Row {
        const char* name;
        std::function<void(World&)> start;
        std::function<float(World&)> read;
        float half, end;  // 1 s, linear
    };
    // Half values show the starting point: text alpha goes from 1 to 0.2 and passes 0.6. The
    // colour row sets green first so that red has to rise from 0.
    const Row rows[] = {
        {"group alpha",
         [](World& w) {
             fade(*w.tweener, w.element.addComponent<ui::CanvasGroup>(), 0.0f, 1.0,
                  Options().withEase(Ease::Linear));
         },
         [](World& w) { return w.element.getComponent<ui::CanvasGroup>()->alpha(); }, 0.5f, 0.0f},
        {"text alpha",
         [](World& w) {
             fade(*w.tweener, w.element.addComponent<ui::Text>(), 0.2f, 1.0,
                  Options().withEase(Ease::Linear));
         },
         [](World& w) { return w.element.getComponent<ui::Text>()->color().a; }, 0.6f, 0.2f},
        {"image fill",
         [](World& w) {
             auto& image = w.element.addComponent<ui::Image>();
             fillTo(*w.tweener, image, 0.0f, 1.0, Options().withEase(Ease::Linear));
         },
         [](World& w) { return w.element.getComponent<ui::Image>()->fillAmount(); }, 0.5f, 0.0f},
        {"image colour",
         [](World& w) {
             auto& image = w.element.addComponent<ui::Image>();
             image.setColor(ui::Color::green());
             colorTo(*w.tweener, image, ui::Color::red(), 1.0, Options().withEase(Ease::Linear));
         },
         [](World& w) { return w.element.getComponent<ui::Image>()->color().r; }, 0.5f, 1.0f},
    };
    for (const auto& row : rows) {
        World world;
        row.start(world);
        // Two frames of 0.25 s are half of the tween; the three that follow reach 1.25 s, safely
        // past the end.
        world.frames(2);
        EXPECT_NEAR(row.read(world), row.half, 1e-4) << row.name;
        world.frames(3);
        EXPECT_NEAR(row.read(world), row.end, 1e-4) << row.name;
    }
}

TEST(UiTweens, SliderStepsAreAnnouncedAndDestroyedTargetsStop) {
    World world;
    auto& slider = world.element.addComponent<ui::Slider>();
    int changes = 0;
    slider.onValueChanged().add([&](float) { ++changes; });
    valueTo(*world.tweener, slider, 1.0f, 1.0);
    world.frames(5);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // The tween spans four frames, each of which moves the slider and must raise its change event.
    EXPECT_GE(changes, 4);

    auto& image = world.scene.createObject("ring").addComponent<ui::Image>();
    bool done = false;
    fillTo(*world.tweener, image, 0.0f, 1.0, Options().withCompletion([&] { done = true; }));
    world.frames(1);
    // Destroyed after 0.25 s of a 1 s tween. The eight frames that follow cover 2 s, enough for
    // the completion to have run had the tween survived.
    world.scene.destroy(image);
    world.frames(8);
    EXPECT_FALSE(done);
    EXPECT_EQ(world.tweener->running(), 0);
}

}  // namespace
}  // namespace quorva::tween
