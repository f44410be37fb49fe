/*
 * These tests run the animation and particle components inside a scene, so they advance by whole
 * frames of a manual clock and not by direct update calls. Templates are instantiated into the
 * scene to check what a copy carries over and what it must set up itself.
 */
#include <gtest/gtest.h>

#include "platform/anim/ParticleEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"
#include "tests/platform/anim/Fixture.h"

namespace quorva::anim {
namespace {

struct World {
    // The clock has to be declared before the scene, as members are initialised in that order and
    // the scene is built from it.
    engine::ManualClock clock;
    engine::Scene scene{clock};
    void frames(int count, double dt = 0.1) { engine::runFrames(scene, clock, dt, count); }
};

TEST(SkeletonGraphic, AdvancesOnScaledTimeAndFiresEvents) {
    World world;
    auto& graphic = world.scene.createObject("gift").addComponent<SkeletonGraphic>();
    graphic.setSkeletonData(testing::skeletonData());
    graphic.initialize(true);
    ASSERT_TRUE(graphic.valid());
    std::vector<std::string> sounds;
    graphic.state()->onEvent([&](TrackEntry&, const Event& e) { sounds.push_back(e.name); });
    graphic.setAnimation(0, "swing", false);
    // With the clock's scale at zero, ten frames pass without reaching any event. Back at full
    // scale, eleven frames of 0.1 s pass "end" at 1 s with a frame to spare.
    world.clock.setTimeScale(0);
    world.frames(10);
    EXPECT_TRUE(sounds.empty());
    world.clock.setTimeScale(1);
    world.frames(11);
    EXPECT_EQ(sounds, (std::vector<std::string>{"hit", "end"}));
    EXPECT_FLOAT_EQ(graphic.skeleton()->bones()[1].rotation, 90);
}

TEST(SkeletonGraphic, CopiesStartUninitialisedWithTheData) {
    World world;
    auto tmpl = engine::GameObject::makeTemplate("gift");
    auto& original = tmpl->addComponent<SkeletonGraphic>();
    original.setSkeletonData(testing::skeletonData());
    original.setSkin("gold");
    auto& copy = world.scene.instantiate(*tmpl);
    auto* graphic = copy.getComponent<SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    // The copy takes over the skeleton data and the chosen skin, but it has no skeleton or state
    // until initialize is called on it.
    EXPECT_FALSE(graphic->valid());
    graphic->initialize(false);
    ASSERT_TRUE(graphic->valid());
    EXPECT_EQ(graphic->skeleton()->skin(), "gold");
    EXPECT_EQ(graphic->animationDuration("act"), 2.0f);
}

TEST(ParticleEffect, PlaysWhenShownAndClearsWhenHidden) {
    World world;
    auto tmpl = engine::GameObject::makeTemplate("fire");
    ParticleConfig config;
    config.duration = 1.5f;
    config.rate = 10;
    // A life of 5 s outlasts the half second played, so the later count of zero can only come from
    // hiding the object.
    config.lifetimeMin = config.lifetimeMax = 5;
    tmpl->createChild("sparks").addComponent<ParticleEffect>(config);
    auto& effect = world.scene.instantiate(*tmpl);
    auto* system = effect.getComponentInChildren<ParticleEffect>();
    ASSERT_NE(system, nullptr);
    EXPECT_FLOAT_EQ(system->duration(), 1.5f);
    // No play call is needed: being active in the scene starts the effect. Five frames make 0.5 s
    // of the 1.5 s duration, so it is still emitting.
    world.frames(5);
    EXPECT_TRUE(system->emitter().isEmitting());
    EXPECT_GT(system->emitter().particleCount(), 0);
    // The parent is hidden while the effect sits on its child, so the change has to reach down the
    // hierarchy.
    effect.setActive(false);
    EXPECT_EQ(system->emitter().particleCount(), 0);
    EXPECT_FALSE(system->emitter().isAlive());
}

}  // namespace
}  // namespace quorva::anim
