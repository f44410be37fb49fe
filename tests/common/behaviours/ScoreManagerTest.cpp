/*
 * Checks the counter that runs a displayed amount up or down to a target over half a second.
 * RunCountTo starts a count from the amount shown, each frame writes the next value into the text,
 * and SetData sets the text directly. Tests compare the text after each frame.
 */
#include "common/behaviours/ScoreManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ManualClock.h"
#include "platform/engine/Scene.h"

namespace quorva::common {
namespace {

using Texts = std::vector<std::string>;

class ScoreManagerTest : public ::testing::Test {
  protected:
    // Frames of 0.125 s: exact in binary, so the count's steps are exact.
    std::string frame() {
        engine::runFrames(scene, clock, 0.125);
        return text.text();
    }
    Texts frames(int count) {
        Texts shown;
        for (int i = 0; i < count; ++i) {
            shown.push_back(frame());
        }
        return shown;
    }

    engine::ManualClock clock;
    engine::Scene scene{clock};
    engine::GameObject& object = scene.createObject("amount");
    ui::Text& text = object.addComponent<ui::Text>();
    ScoreManager& counter = object.addComponent<ScoreManager>();
};

TEST_F(ScoreManagerTest, CountsToTheTargetInHalfASecond) {
    counter.RunCountTo(1000, "");
    EXPECT_EQ(text.text(), "0");  // the old amount, in the frame of the call
    // 0.125 s of 0.5 s is a quarter, so each frame adds 250; the fifth shows that the count has
    // stopped.
    EXPECT_EQ(frames(5), (Texts{"250", "500", "750", "1,000", "1,000"}));
    EXPECT_EQ(counter.score, 1000);
    EXPECT_FALSE(counter.cor.running());

    counter.RunCountTo(0, "$");  // down as well
    EXPECT_EQ(frames(4), (Texts{"$750", "$500", "$250", "$0"}));
}

TEST_F(ScoreManagerTest, RetargetStartsFromTheValueShown) {
    counter.RunCountTo(1000, "");
    EXPECT_EQ(frames(2), (Texts{"250", "500"}));
    counter.RunCountTo(2500, "");
    EXPECT_EQ(text.text(), "500");
    // The new count has its own full half second: (2500 - 500) / 4 = 500 per frame.
    EXPECT_EQ(frames(4), (Texts{"1,000", "1,500", "2,000", "2,500"}));
}

TEST_F(ScoreManagerTest, SameTargetAsShownLeavesARunningCountAlone) {
    counter.RunCountTo(1000, "");
    EXPECT_EQ(frame(), "250");
    counter.RunCountTo(250, "");  // the amount shown right now
    EXPECT_EQ(frames(3), (Texts{"500", "750", "1,000"}));
}

TEST_F(ScoreManagerTest, SetDataMinusOneBlanksAndStops) {
    counter.RunCountTo(1000, "");
    frame();
    counter.SetData(-1);
    EXPECT_EQ(frames(4), (Texts{"BALANCE", "BALANCE", "BALANCE", "BALANCE"}));
    // Blanking also put the amount back to 0, so this target counts as already shown and the text
    // is not rewritten.
    counter.RunCountTo(0, "");  // already 0: "BALANCE" stays
    EXPECT_EQ(frame(), "BALANCE");
    counter.RunCountTo(500, "");  // counts from 0
    EXPECT_EQ(frame(), "125");
}

TEST_F(ScoreManagerTest, SetDataDuringACountIsOverwrittenByIt) {
    counter.RunCountTo(1000, "");
    frame();
    counter.SetData(500);
    EXPECT_EQ(text.text(), "500");
    // The count works from its own start and elapsed time. Had it gone on from the 500 set here,
    // the next value would be higher than 500.
    EXPECT_EQ(frames(3), (Texts{"500", "750", "1,000"}));
}

TEST_F(ScoreManagerTest, ZeroDurationShowsTheTargetAtOnce) {
    counter.duration = 0;
    counter.RunCountTo(1234567, "");
    EXPECT_EQ(text.text(), "1,234,567");
    EXPECT_FALSE(counter.cor.running());
}

}  // namespace
}  // namespace quorva::common
