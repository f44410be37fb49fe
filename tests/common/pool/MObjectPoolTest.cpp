/*
 * Tests a pool that shows named effects by reusing hidden copies of templates. A hand-driven clock
 * moves the scene in frames of 0.1 seconds, and one frame in SetUp starts the pool before a test
 * fires anything. Firing a name shows the first hidden copy in its list, or adds a copy when all
 * of them are showing.
 */
#include "common/pool/MObjectPool.h"

#include <gtest/gtest.h>

#include "platform/anim/ParticleEffect.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Graphic.h"

namespace quorva::common {
namespace {

// The particle duration decides how long a copy shows, and the label child receives the text
// passed to Fire.
std::unique_ptr<engine::GameObject> effectTemplate(std::string name, float seconds) {
    auto prefab = engine::GameObject::makeTemplate(std::move(name));
    anim::ParticleConfig config;
    config.duration = seconds;
    prefab->addComponent<anim::ParticleEffect>(config);
    prefab->createChild("label").addComponent<ui::Text>();
    return prefab;
}

class MObjectPoolTest : public ::testing::Test {
  protected:
    void run(double seconds) {
        // The small slack absorbs rounding: ten additions of 0.1 end just below 1, so without it
        // run(1.0) would take an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            engine::runFrames(scene, clock, 0.1);
        }
    }
    std::string textOf(const engine::GameObject& copy) {
        return copy.getComponentInChildren<ui::Text>(true)->text();
    }

    // The pool is given raw pointers to the templates. Declared before the scene, they are
    // destroyed after it.
    std::unique_ptr<engine::GameObject> heart = effectTemplate("Heart", 1.0f);
    std::unique_ptr<engine::GameObject> star = effectTemplate("Star", 2.0f);
    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::Random random{3};
    engine::GameObject& object = scene.createObject("pool");
    MObjectPool& pool = object.addComponent<MObjectPool>(
        random, std::vector<const engine::GameObject*>{heart.get(), star.get(), heart.get()});

    void SetUp() override { run(0.1); }  // started: the lists exist
};

TEST_F(MObjectPoolTest, ReusesHiddenCopiesInTheOrderMade) {
    EXPECT_EQ(pool.PoolingData.size(), 2u);  // a repeated name once
    pool.Fire("Heart", "ann");
    pool.Fire("Heart", "bob");  // the first still shows: a second copy
    auto& copies = pool.PoolingData.at("Heart");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0]->activeSelf());
    EXPECT_EQ(textOf(*copies[0]), "ann");
    EXPECT_EQ(textOf(*copies[1]), "bob");
    EXPECT_EQ(copies[0]->parent(), &object);
    // The place is random, so the test checks a range and not a point.
    engine::Vector3 place = copies[0]->localPosition();
    EXPECT_TRUE(place.x >= -600 && place.x < 0 && place.y <= 0 && place.y > -400);

    run(2.1);  // the effect's second plus one
    EXPECT_FALSE(copies[0]->activeSelf());
    EXPECT_FALSE(copies[1]->activeSelf());

    pool.Fire("Heart", "cy");
    EXPECT_EQ(textOf(*copies[0]), "cy");
    // "cy" is still showing in the first copy, so "di" has to take the second.
    pool.Fire("Heart", "di");
    EXPECT_EQ(textOf(*copies[1]), "di");
    EXPECT_EQ(copies.size(), 2u);  // nothing new made
}

TEST_F(MObjectPoolTest, EffectShowsForItsDurationPlusOneSecond) {
    pool.Fire("Star", "x");
    auto& copy = *pool.PoolingData.at("Star").at(0);
    // Two seconds of effect plus one make three: the copy is still on at 2.8 and off at 3.2.
    run(2.8);
    EXPECT_TRUE(copy.activeSelf());
    run(0.4);
    EXPECT_FALSE(copy.activeSelf());
}

TEST_F(MObjectPoolTest, UnknownNamesAndRemovedListsShowNothing) {
    pool.Fire("Ghost", "x");
    EXPECT_EQ(pool.Spawn("Ghost"), nullptr);
    pool.RemoveAll();
    // With the lists removed, Heart is as unknown as Ghost and firing it adds nothing.
    pool.Fire("Heart", "x");
    EXPECT_TRUE(pool.PoolingData.empty());
    EXPECT_EQ(object.childCount(), 0u);
}

}  // namespace
}  // namespace quorva::common
