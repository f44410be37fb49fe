/*
 * Checks the parts behind a scrolling list without drawing anything. CellStrip turns cell sizes
 * and a scroll position into the cells in view, RecyclingWindow compares that set with the one
 * before to release and request cells, and ScrollMotion produces the position itself from drags,
 * inertia, glides and snapping. Positions and sizes are plain numbers along one axis, so expected
 * results follow from simple sums.
 */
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
    // The arguments after the sizes are the spacing and the padding at each end: 550 of cells,
    // four gaps of 10 and twice 5 make 600.
    strip.reset({100, 100, 50, 200, 100}, 10, 5, 5);  // starts 5, 115, 225, 285, 495
    EXPECT_DOUBLE_EQ(strip.contentSize(), 600);
    struct Case {
        double position;
        double viewport;
        std::vector<int> want;
    };
    // A cell counts as visible only if it overlaps the view; touching an edge is not enough. The
    // view 105..115 meets the end of cell 0 and the start of cell 1, and so shows nothing.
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
    // The two 0.5 values line up the middle of the cell with the middle of the view: 225 + 25 -
    // 100 = 150.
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
    // Cell indexes go below zero while data indexes stay in range: -2 maps to 1 in a strip of
    // three, where a plain % would give -2.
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
    // From 5850 the nearest copies of symbol 0 lie at 4500 and 6000, so the jump goes 150 forward.
    // Symbol 5 is 750 away on both sides and the backward one is taken. Without `shortest`, the
    // current round is ignored.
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
        // Half a round, 750, is the farthest a shortest jump may go.
        EXPECT_LE(std::abs(got - c.from), c.shortest ? 750 : 1e9);
        EXPECT_EQ(strip.visible(got, 450).front().dataIndex, c.target);
    }
    // Centring a symbol in the viewport.
    EXPECT_DOUBLE_EQ(strip.positionFor(0, 450, 0.5, 0.5, 0, true), 75 - 225);
}

}  // namespace
}  // namespace quorva::ui

#include <string>

#include "platform/ui/RecyclingWindow.h"

namespace quorva::ui {
namespace {

// A list of 20 rows of 50 in a 120-high viewport; cells are ints taken from a pool.
struct WindowFixture {
    CellStrip strip;
    RecyclingWindow<int> window;
    std::vector<int> pool;
    int made = 0;
    std::vector<std::string> log;

    WindowFixture() { strip.reset(std::vector<double>(20, 50)); }

    // Shows a position with callbacks that act as a simple pool: a released cell is pushed back,
    // and a new number is made just when the pool is empty. `made` therefore counts the distinct
    // cells, and the log records the order of calls.
    void scroll(double position) {
        window.update(
            strip.visible(position, 120),
            [&](const StripCell& place) -> std::optional<int> {
                int cell = 0;
                if (pool.empty()) {
                    cell = ++made;
                } else {
                    cell = pool.back();
                    pool.pop_back();
                }
                log.push_back("show " + std::to_string(place.dataIndex));
                return cell;
            },
            [&](const int& cell, const StripCell& place) {
                pool.push_back(cell);
                log.push_back("hide " + std::to_string(place.dataIndex));
            });
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const auto& a : window.active()) {
            out.push_back(a.place.dataIndex);
        }
        return out;
    }
};

TEST(RecyclingWindow, VisibleSetFollowsScrollAndReusesCells) {
    WindowFixture f;
    struct Step {
        double position;
        std::vector<int> shown;
        std::vector<std::string> log;
    };
    // Hides come before shows, so a freed cell is in the pool when the next one is asked for. At
    // 380 the view ends at 500, exactly where row 10 starts, so that row is let go.
    const Step steps[] = {
        {0, {0, 1, 2}, {"show 0", "show 1", "show 2"}},
        {10, {0, 1, 2}, {}},  // still the same rows: nothing asked again
        {60, {1, 2, 3}, {"hide 0", "show 3"}},
        {400, {8, 9, 10}, {"hide 1", "hide 2", "hide 3", "show 8", "show 9", "show 10"}},
        {380, {7, 8, 9}, {"hide 10", "show 7"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        f.log.clear();
        f.scroll(s.position);
        EXPECT_EQ(f.shown(), s.shown);
        EXPECT_EQ(f.log, s.log);
    }
    // Every position above shows three rows, so the jump to 400, which replaces all of them, can
    // be served from the pool.
    EXPECT_EQ(f.made, 3);  // never more cells than fit on screen
    ASSERT_NE(f.window.findData(8), nullptr);
    EXPECT_EQ(f.window.findData(8)->place.start, 400);
    EXPECT_EQ(f.window.findData(3), nullptr);
    f.log.clear();
    f.window.clear([&](const int&, const StripCell& p) {
        f.log.push_back("hide " + std::to_string(p.dataIndex));
    });
    EXPECT_EQ(f.log, (std::vector<std::string>{"hide 7", "hide 8", "hide 9"}));
    EXPECT_TRUE(f.window.active().empty());
}

}  // namespace
}  // namespace quorva::ui

#include <cmath>

#include "platform/ui/ScrollMotion.h"

namespace quorva::ui {
namespace {

TEST(ScrollMotion, DragInertiaGlideAndSnap) {
    ScrollMotion m;
    m.setBounds(500);
    m.beginDrag();
    m.dragBy(-50, 0.1);  // past the start: held at 0
    EXPECT_DOUBLE_EQ(m.position(), 0);
    m.dragBy(100, 0.1);
    m.endDrag();
    // The speed comes from the last drag, 100 in 0.1 s; the earlier one that was held at the bound
    // leaves no trace.
    EXPECT_DOUBLE_EQ(m.velocity(), 1000);
    // Inertia must die down to exactly 0; the cap of 600 steps, or 10 s, keeps the test from
    // hanging if it does not.
    for (int i = 0; i < 600 && m.velocity() != 0; ++i) {
        m.step(1.0 / 60);
    }
    EXPECT_GT(m.position(), 100);
    EXPECT_LE(m.position(), 500);
    EXPECT_EQ(m.velocity(), 0);

    m.setVelocity(1e7);  // flung past the end: stops at the bound
    m.step(0.1);
    EXPECT_DOUBLE_EQ(m.position(), 500);
    EXPECT_EQ(m.velocity(), 0);

    bool arrived = false;
    m.glideTo(200, 1.0, Easing::InOutQuad, [&] { arrived = true; });
    m.step(0.5);
    EXPECT_DOUBLE_EQ(m.position(), 350);  // half way in time is half way for a symmetric ease
    EXPECT_FALSE(arrived);
    // Total time is 1.1 s for a 1 s glide, so the overshoot must still land on the target exactly
    // and report arrival.
    m.step(0.6);
    EXPECT_DOUBLE_EQ(m.position(), 200);
    EXPECT_TRUE(arrived);

    // Stops lie every 150: 280 / 150 is about 1.87, which rounds to 2 and gives 300.
    m.setSnap([](double p) { return std::round(p / 150) * 150; });
    m.setPosition(280);
    m.step(0.01);  // slow enough: glides to the nearest stop
    EXPECT_TRUE(m.gliding());
    for (int i = 0; i < 60; ++i) {
        m.step(0.01);
    }
    EXPECT_DOUBLE_EQ(m.position(), 300);

    ScrollMotion loop;
    // Without bounds the position may go negative, as a looping strip needs.
    loop.setBounded(false);
    loop.setVelocity(-3000);
    loop.step(0.1);
    EXPECT_LT(loop.position(), 0);
}

}  // namespace
}  // namespace quorva::ui
