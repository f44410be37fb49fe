/*
 * Follows message rows through their whole life: spawned under used, moved and faded over time,
 * then parked under pool for the next message. The manager copies the prefab when the pool has no
 * row to offer, so the test counts children of both parents to tell a new row from a reused one.
 * Scene and tweener have separate clocks, which run() advances together.
 */
#include "common/behaviours/QuickMessageManager.h"

#include <gtest/gtest.h>

#include "common/behaviours/IErrorMessageItem.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

struct FakeRow final : engine::Component, IErrorMessageItem {
    std::string text;
    float fadedOver = 0;
    void SetData(const std::string& msg) override {
        text = msg;
        fadedOver = 0;
    }
    void FadeOut(float duration) override { fadedOver = duration; }
    // The copy starts blank; its text comes from the SetData call made for the message it is to
    // show.
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<FakeRow>();
    }
};

class QuickMessageManagerTest : public ::testing::Test {
  protected:
    QuickMessageManagerTest() {
        prefab.addComponent<FakeRow>();
        root.addComponent<QuickMessageManager>(tweener);
    }
    void run(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1, which
        // would otherwise cause an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            engine::runFrames(scene, clock, 0.1);
            tweener.update(0.1);
        }
    }
    QuickMessageManager& manager() { return *root.getComponent<QuickMessageManager>(); }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    tween::Tweener tweener;
    engine::GameObject& root = scene.createObject("toasts");
    engine::GameObject& prefab = root.createChild("row");
    engine::GameObject& pool = root.createChild("pool");
    engine::GameObject& used = root.createChild("used");
};

TEST_F(QuickMessageManagerTest, RowsRiseFadeAndReturnToThePool) {
    auto& m = manager();
    m.Prefab = &prefab;
    m.Pool = &pool;
    m.Used = &used;
    m.onCreate();  // the references are set on the template before creation
    EXPECT_FALSE(prefab.activeSelf());
    EXPECT_EQ(QuickMessageManager::Instance(), &m);

    m.SpawnError("first");
    ASSERT_EQ(used.childCount(), 1u);
    engine::GameObject& row = *used.child(0);
    EXPECT_TRUE(row.activeSelf());
    EXPECT_EQ(row.getComponent<FakeRow>()->text, "first");
    EXPECT_EQ(row.position(), engine::Vector3::zero());

    run(0.5);
    m.SpawnNoti("second");  // the first still shows: a new row
    EXPECT_EQ(used.childCount(), 2u);

    run(1.0);
    EXPECT_EQ(row.getComponent<FakeRow>()->fadedOver, 2.0f);
    // By now the first row is 4.1 s old and the second 3.6 s.
    run(2.6);  // both retired
    EXPECT_EQ(used.childCount(), 0u);
    ASSERT_EQ(pool.childCount(), 2u);
    EXPECT_FALSE(pool.child(0)->activeSelf());
    EXPECT_NEAR(pool.child(0)->position().y, 250.0f, 1e-3f);

    // The pool drops from two rows to one, and the old text is replaced.
    m.SpawnError("again");  // reused, nothing new made
    EXPECT_EQ(pool.childCount(), 1u);
    EXPECT_EQ(used.child(0)->getComponent<FakeRow>()->text, "again");
}

}  // namespace
}  // namespace quorva::common
