#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CellStrip.h"

namespace quorva::ui {
namespace {

std::vector<int> dataIndexes(const std::vector<StripCell>& cells) {
    std::vector<int> out;
    for (const StripCell& c : cells) {
        out.push_back(c.dataIndex);
    }
    return out;
}

TEST(CellStrip, VisibleCellsFollowTheScrollPosition) {
    CellStrip strip;
    strip.reset({100, 100, 50, 200, 100}, 10, 5, 5);  // starts 5, 115, 225, 285, 495
    EXPECT_DOUBLE_EQ(strip.contentSize(), 600);
    struct Case {
        double position;
        double viewport;
        std::vector<int> want;
    };
    const Case cases[] = {
        {0, 100, {0}},         {0, 111, {0}},   // 105..115 is spacing only
        {0, 116, {0, 1}},      {104, 10, {0}},  // last pixel of cell 0, then the gap
        {105, 10, {}},                          // gap between 0 and 1
        {200, 100, {1, 2, 3}}, {450, 200, {3, 4}}, {0, 1000, {0, 1, 2, 3, 4}}, {700, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << "+" << c.viewport);
        EXPECT_EQ(dataIndexes(strip.visible(c.position, c.viewport)), c.want);
    }
    EXPECT_DOUBLE_EQ(strip.maxPosition(250), 350);
    EXPECT_DOUBLE_EQ(strip.positionFor(3, 250, 0, 0, 0, false), 285);
    EXPECT_DOUBLE_EQ(strip.positionFor(4, 250, 0, 0, 0, false), 350);  // clamped at the end
    EXPECT_DOUBLE_EQ(strip.positionFor(2, 200, 0.5, 0.5, 0, false), 150);
}

TEST(CellStrip, LoopingWrapsCellIndexesPastTheEnds) {
    CellStrip strip;
    strip.reset({100, 100, 100}, 0);
    strip.setLooping(true);
    EXPECT_DOUBLE_EQ(strip.loopLength(), 300);
    const auto around = strip.visible(250, 100);  // end of round 0, start of round 1
    ASSERT_EQ(around.size(), 2U);
    EXPECT_EQ(around[0], (StripCell{2, 2, 200, 100}));
    EXPECT_EQ(around[1], (StripCell{3, 0, 300, 100}));
    const auto before = strip.visible(-150, 100);
    ASSERT_EQ(before.size(), 2U);
    EXPECT_EQ(before[0], (StripCell{-2, 1, -200, 100}));
    EXPECT_EQ(before[1], (StripCell{-1, 2, -100, 100}));
}

TEST(CellStrip, LoopingJumpTakesTheShortestWayRound) {
    CellStrip strip;
    strip.reset(std::vector<double>(10, 150), 0);  // a reel of ten symbols, 1500 per round
    strip.setLooping(true);
    struct Case {
        const char* name;
        double from;
        int target;
        bool shortest;
        double want;
    };
    const Case cases[] = {
        {"forward is shorter", 0, 2, true, 300},
        {"backward over the seam", 0, 9, true, -150},
        {"from a later round", 4500 + 1350, 0, true, 6000},
        {"exactly half way keeps a definite side", 0, 5, true, -750},
        {"not shortest stays in round zero", 3000, 1, false, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double got = strip.positionFor(c.target, 450, 0, 0, c.from, c.shortest);
        EXPECT_DOUBLE_EQ(got, c.want);
        EXPECT_LE(std::abs(got - c.from), c.shortest ? 750 : 1e9);
        EXPECT_EQ(strip.visible(got, 450).front().dataIndex, c.target);
    }
    // Centring a symbol in the viewport.
    EXPECT_DOUBLE_EQ(strip.positionFor(0, 450, 0.5, 0.5, 0, true), 75 - 225);
}

}  // namespace
}  // namespace quorva::ui
