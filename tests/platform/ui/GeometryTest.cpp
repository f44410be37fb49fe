/*
 * Checks the arithmetic that turns anchors, layout settings and child sizes into rectangles, using
 * plain values with no scene or frames. The anchoring tests resolve a rectangle inside a parent,
 * then edit it and resolve it again. The linear and grid tests pass child sizes or counts to a
 * layout and compare the returned slots with positions worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/ui/Anchoring.h"
#include "platform/ui/Layout.h"

namespace quorva::ui {
namespace {

// Compares field by field so that a failure names the wrong one; EXPECT_FLOAT_EQ allows for
// rounding in the last few bits.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(Anchoring, RectInParentForAnchorsAndPivots) {
    const Rect parent{0, 0, 400, 200};
    struct Case {
        const char* name;
        // Written as anchor min, anchor max, pivot, anchored position and size delta.
        Anchoring a;
        Rect want;
    };
    // For the top-left icon the anchor point is (0, 200) in the parent. Adding (10, -20) puts the
    // pivot, its top-left corner, at (10, 180), and 40 of height below that gives y 140. For the
    // inset, the size delta adds to the anchored span: 400 - 20 = 380 wide.
    const Case cases[] = {
        {"centred fixed size",
         {{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {100, 50}},
         {150, 75, 100, 50}},
        {"top-left icon, pivot top-left",
         {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {30, 40}},
         {10, 140, 30, 40}},
        {"stretch with inset",
         {{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-20, -10}},
         {10, 5, 380, 190}},
        {"top bar stretched horizontally",
         {{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, 120}},
         {0, 80, 400, 120}},
        {"moved by anchored position",
         {{0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {5, 5}, {10, 10}},
         {205, 105, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(c.a.rectIn(parent), c.want);
    }
}

TEST(Anchoring, OffsetsMoveOneCornerAndFitKeepsTheRect) {
    const Rect parent{0, 0, 400, 200};
    Anchoring a{{0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-20, -10}};
    // Offsets run from an anchor to the matching corner: with a centred pivot, half of the -20
    // width delta lies on each side, giving 10 and -10.
    EXPECT_EQ(a.offsetMin(), (Vec2{10, 5}));
    EXPECT_EQ(a.offsetMax(), (Vec2{-10, -5}));

    // The right edge is at 400 - 10 = 390, so a left edge at 455 gives a width of -65. Negative
    // sizes are kept, not clamped.
    a.setOffsetMin({455, 0});  // slide the left edge, right edge stays
    expectRect(a.rectIn(parent), {455, 0, -65, 195});
    a.setOffsetMin({0, 0});
    a.setOffsetMax({0, 0});
    expectRect(a.rectIn(parent), parent);

    Anchoring b{{0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {20, 10}, {100, 50}};
    const Rect before = b.rectIn(parent);
    // The rectangle is (170, 85, 100, 50). Its corners become the anchors, which leaves nothing
    // for the size delta to add.
    b.fitAnchorsToCorners({400, 200});
    expectRect(b.rectIn(parent), before);
    EXPECT_EQ(b.sizeDelta, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(b.anchorMin.x, 170.0F / 400.0F);

    // The anchors now span 50 / 200 = 0.25 of the parent's height, so a height of 80 needs a delta
    // of 80 - 50 = 30.
    b.setSize(Axis::Vertical, 80, {400, 200});  // stretched anchors: size delta differs from size
    EXPECT_FLOAT_EQ(b.size({400, 200}).y, 80);
    EXPECT_FLOAT_EQ(b.sizeDelta.y, 80 - 200 * (b.anchorMax.y - b.anchorMin.y));
}

// Width and height are each given as minimum, preferred and flexible; the child's own size is set
// equal to the preferred one.
LayoutChild child(float prefW, float prefH, float flexW = 0, float minW = 0) {
    return {{minW, prefW, flexW}, {0, prefH, 0}, {prefW, prefH}};
}

TEST(LinearLayout, RowsForSeveralSizes) {
    struct Case {
        const char* name;
        LinearLayout layout;
        std::vector<LayoutChild> children;
        Vec2 area;
        std::vector<LayoutSlot> want;
    };
    LinearLayout row;
    row.spacing = 10;
    row.controlWidth = true;
    row.controlHeight = true;
    row.padding = {5, 5, 2, 2};

    LinearLayout centred = row;
    centred.alignment = {0.5F, 0.5F};

    LinearLayout expand = row;
    expand.expandWidth = true;

    LinearLayout column;
    column.axis = Axis::Vertical;
    column.spacing = 4;
    column.controlHeight = true;

    // Slots are measured inside the area from its padding. In the 200 wide row, 190 remain after
    // padding and the children with their gap use 90, so 100 are left over. Centring puts half of
    // that in front (5 + 50 = 55), one flexible child takes it whole, and forced expansion gives
    // each child 50. In the 70 wide row, 50 remain for the children, halfway between the minimum
    // total 20 and the preferred 80, so they get 30 and 20.
    const Case cases[] = {
        {"preferred widths left to right",
         row,
         {child(50, 20), child(30, 20)},
         {200, 40},
         {{{5, 2}, {50, 20}}, {{65, 2}, {30, 20}}}},
        {"centred leftover",
         centred,
         {child(50, 20), child(30, 20)},
         {200, 40},
         {{{55, 10}, {50, 20}}, {{115, 10}, {30, 20}}}},
        {"surplus to flexible child",
         row,
         {child(50, 20, 1), child(30, 20)},
         {200, 40},
         {{{5, 2}, {150, 20}}, {{165, 2}, {30, 20}}}},
        {"force expand shares surplus",
         expand,
         {child(50, 20), child(30, 20)},
         {200, 40},
         {{{5, 2}, {100, 20}}, {{115, 2}, {80, 20}}}},
        {"too narrow shrinks toward min",
         row,
         {child(50, 20, 0, 10), child(30, 20, 0, 10)},
         {70, 40},
         {{{5, 2}, {30, 20}}, {{45, 2}, {20, 20}}}},
        {"column keeps own widths",
         column,
         {child(40, 10), child(60, 30)},
         {100, 100},
         {{{0, 0}, {40, 10}}, {{0, 14}, {60, 30}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = c.layout.arrange(c.children, c.area);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(got[i].position.x, c.want[i].position.x);
            EXPECT_FLOAT_EQ(got[i].position.y, c.want[i].position.y);
            EXPECT_FLOAT_EQ(got[i].size.x, c.want[i].size.x);
            EXPECT_FLOAT_EQ(got[i].size.y, c.want[i].size.y);
        }
    }
}

TEST(LinearLayout, GroupSizesForFitting) {
    LinearLayout column;
    column.axis = Axis::Vertical;
    column.spacing = 5;
    column.padding = {0, 0, 10, 10};
    column.controlHeight = true;
    const std::vector<LayoutChild> rows{child(40, 20), child(60, 30), child(10, 50)};
    EXPECT_FLOAT_EQ(column.sizes(rows, Axis::Vertical).preferred, 10 + 20 + 5 + 30 + 5 + 50 + 10);
    // Across the axis the widest child decides, not the sum.
    EXPECT_FLOAT_EQ(column.sizes(rows, Axis::Horizontal).preferred, 60);
    // With no children there is no spacing either, just the padding of 10 + 10.
    EXPECT_FLOAT_EQ(column.sizes({}, Axis::Vertical).preferred, 20);
}

TEST(GridLayout, CellsFillRowsWithinWidth) {
    GridLayout grid;
    grid.cellSize = {50, 40};
    grid.spacing = {10, 5};
    struct Case {
        const char* name;
        GridConstraint constraint;
        int constraintCount;
        int count;
        float width;
        int columns;
        float height;
    };
    // Three columns need 3 * 50 + 2 * 10 = 170, an exact fit. A fixed column count ignores the
    // width, and two fixed rows for five cells give three columns, rounded up.
    const Case cases[] = {
        {"flexible fits three", GridConstraint::Flexible, 0, 7, 170, 3, 3 * 40 + 2 * 5},
        {"flexible exactly two", GridConstraint::Flexible, 0, 4, 110, 2, 2 * 40 + 5},
        {"fixed seven per row", GridConstraint::FixedColumns, 7, 8, 100, 7, 2 * 40 + 5},
        {"fixed two rows", GridConstraint::FixedRows, 2, 5, 100, 3, 2 * 40 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.constraint = c.constraint;
        grid.constraintCount = c.constraintCount;
        EXPECT_EQ(grid.columns(c.count, c.width), c.columns);
        EXPECT_FLOAT_EQ(grid.sizes(c.count, Axis::Vertical, c.width).preferred, c.height);
        const auto slots = grid.arrange(c.count, {c.width, 500});
        ASSERT_EQ(static_cast<int>(slots.size()), c.count);
        const LayoutSlot& last = slots.back();
        // Steps are cell plus spacing, 60 across and 45 down. Cell 6 of seven in three columns
        // lands in column 0, row 2, at (0, 90).
        EXPECT_FLOAT_EQ(last.position.x, static_cast<float>((c.count - 1) % c.columns) * 60);
        EXPECT_FLOAT_EQ(last.position.y, static_cast<float>((c.count - 1) / c.columns) * 45);
    }
}

}  // namespace
}  // namespace quorva::ui
