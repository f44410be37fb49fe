/*
 * Checks the wording and the motion of an experience gain label. The first test feeds raw amounts
 * to the static formatter; the rest use a fixture that wires a component to start, end and label
 * objects in a small scene. A gain goes in through SetData, then run moves scene, clock and
 * tweener on together, so that text, position, scale and alpha can be read at chosen moments.
 */
#include "common/behaviours/XPVO.h"

#include <gtest/gtest.h>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

// One point stands for 1,000,000 raw units, rounded down, so 2,500,000 reads as 2. Amounts below
// one point, zero and negative ones included, still read as 1, and thousands get a comma.
TEST(XPVOText, ExperienceOfAWin) {
    struct Row {
        std::int64_t win;
        const char* text;
    };
    const Row rows[] = {
        {999'999, "xp + 1"},   {0, "xp + 1"},         {-5'000'000, "xp + 1"},
        {1'000'000, "xp + 1"}, {2'500'000, "xp + 2"}, {1'500'000'000, "xp + 1,500"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.win);
        EXPECT_EQ(XPVO::textFor(row.win), row.text);
    }
}

class XPVOTest : public ::testing::Test {
  protected:
    XPVOTest() {
        start.setPosition({-100, 0, 0});
        end.setPosition({0, 300, 0});
        label.setPosition({50, 50, 0});
        text.setText("stale");
        xp.StartPos = &start;
        xp.EndPos = &end;
        xp.TxtAmount = &text;
        xp.onCreate();  // the references are set before creation on a template
    }

    void run(double seconds) {
        // The tolerance absorbs rounding in the summed steps; run(0.15) makes three, at t = 0,
        // 0.05 and 0.1.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            engine::runFrames(scene, clock, 0.05);
            tweener.update(0.05);
        }
    }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    tween::Tweener tweener;
    engine::GameObject& root = scene.createObject("root");
    engine::GameObject& start = root.createChild("start");
    engine::GameObject& end = root.createChild("end");
    engine::GameObject& label = root.createChild("label");
    ui::Text& text = label.addComponent<ui::Text>();
    XPVO& xp = root.addComponent<XPVO>(tweener);
};

// The constructor wrote "stale" before onCreate, so an empty text shows that creation clears it.
TEST_F(XPVOTest, FreshComponentShowsNothing) {
    EXPECT_EQ(text.text(), "");
}

TEST_F(XPVOTest, PopsAtTheStartThenDriftsAndFades) {
    text.setAlpha(0);  // left invisible by an earlier gain
    xp.SetData(2'500'000);
    EXPECT_EQ(text.text(), "xp + 2");
    EXPECT_EQ(text.color(), (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(label.position(), start.position());
    run(0.15);
    EXPECT_GT(label.localScale().x, 1.0f);  // popping
    run(1.0);
    EXPECT_EQ(label.localScale(), engine::Vector3::one());
    run(1.1);
    EXPECT_EQ(label.position(), end.position());
    EXPECT_EQ(text.color().a, 0.0f);
    EXPECT_FALSE(xp.myCor.running());
}

TEST_F(XPVOTest, SecondGainCutsTheFirstShortAndRestarts) {
    xp.SetData(1'000'000);
    run(0.15);  // mid-pop
    xp.SetData(3'000'000);
    EXPECT_EQ(text.text(), "xp + 3");
    EXPECT_EQ(label.position(), start.position());
    EXPECT_EQ(label.localScale(), engine::Vector3::one());  // the first pop ended at once
    run(2.2);
    EXPECT_EQ(label.position(), end.position());
}

TEST_F(XPVOTest, GainDuringTheFadeStaysVisible) {
    xp.SetData(1'000'000);
    run(1.5);  // drifting and fading
    xp.SetData(5'000'000);
    EXPECT_EQ(text.text(), "xp + 5");
    EXPECT_EQ(text.color(), (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(label.position(), start.position());
    // A fade left over from the first gain would pull alpha below 1 during this half second.
    run(0.5);
    EXPECT_EQ(text.color().a, 1.0f);  // resting, still opaque
}

}  // namespace
}  // namespace quorva::common
