/*
 * Works out rectangles for rows, columns and grids from plain numbers, without touching any
 * object. A linear layout shares the room on its main axis among the children by minimum,
 * preferred and flexible size, then places them one by one with a cursor while sizing each on the
 * cross axis. A grid settles its column count first; rows, block size and cell positions follow
 * from it. Both also report sizes of their own, so a parent can treat a whole group as one child.
 */
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace quorva::ui {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

const AxisSizes& sizesOf(const LayoutChild& child, Axis axis) {
    return axis == Axis::Horizontal ? child.width : child.height;
}

float paddingStart(const Padding& p, Axis axis) {
    return axis == Axis::Horizontal ? p.left : p.top;
}

float paddingTotal(const Padding& p, Axis axis) {
    return axis == Axis::Horizontal ? p.left + p.right : p.top + p.bottom;
}

float alignmentOf(Alignment a, Axis axis) {
    return axis == Axis::Horizontal ? a.x : a.y;
}

Axis other(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

struct AxisRule {
    bool control;
    bool expand;
};

// Sizes of a child on an axis as this group sees them: an uncontrolled child counts with its own
// size; force-expand makes every child at least flexible 1.
AxisSizes effective(const LayoutChild& child, Axis axis, AxisRule rule) {
    AxisSizes s = sizesOf(child, axis);
    if (!rule.control) {
        const float own = along(child.size, axis);
        s.min = own;
        s.preferred = own;
    }
    // A preferred size below the minimum is raised to it, so going from minimum to preferred can
    // never shrink a child.
    s.preferred = std::max(s.preferred, s.min);
    if (rule.expand) {
        s.flexible = std::max(s.flexible, 1.0F);
    }
    return s;
}

}  // namespace

std::vector<LayoutSlot> LinearLayout::arrange(const std::vector<LayoutChild>& children,
                                              Vec2 area) const {
    std::vector<LayoutSlot> slots(children.size());
    // Leaving here also protects the gap count below: size() - 1 is unsigned and would wrap to a
    // huge number for no children.
    if (children.empty()) {
        return slots;
    }
    const Axis main = axis;
    const Axis cross = other(axis);
    const AxisRule mainRule = main == Axis::Horizontal ? AxisRule{controlWidth, expandWidth}
                                                       : AxisRule{controlHeight, expandHeight};
    const AxisRule crossRule = cross == Axis::Horizontal ? AxisRule{controlWidth, expandWidth}
                                                         : AxisRule{controlHeight, expandHeight};

    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float available = along(area, main) - paddingTotal(padding, main) - gaps;
    float sumMin = 0;
    float sumPreferred = 0;
    float sumFlexible = 0;
    std::vector<AxisSizes> mainSizes;
    mainSizes.reserve(children.size());
    for (const LayoutChild& child : children) {
        mainSizes.push_back(effective(child, main, mainRule));
        sumMin += mainSizes.back().min;
        sumPreferred += mainSizes.back().preferred;
        sumFlexible += mainSizes.back().flexible;
    }

    // Below the preferred total, sizes go from min to preferred together; above it, the surplus
    // goes to the flexible children by their share.
    const float shrink =
        sumPreferred > sumMin
            ? std::clamp((available - sumMin) / (sumPreferred - sumMin), 0.0F, 1.0F)
            : 1.0F;
    const float surplus = std::max(0.0F, available - sumPreferred);
    float used = 0;
    std::vector<float> slotLength(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const AxisSizes& s = mainSizes[i];
        // Two children with minimums 20 and 40, preferred 60 and 80, and 100 available: shrink is
        // (100 - 60) / (140 - 60) = 0.5, so they get 40 and 60, which fills the room.
        float length = lerp(s.min, s.preferred, shrink);
        // A surplus of 40 with flexible values 1 and 3 adds 10 and 30. With no flexible child the
        // surplus is left over for the alignment.
        if (sumFlexible > 0) {
            length += surplus * s.flexible / sumFlexible;
        }
        slotLength[i] = length;
        used += length;
    }
    // Held at 0 when the children overflow, so they start at the leading padding and run past the
    // far edge whatever the alignment.
    const float leftover = std::max(0.0F, available - used);
    float cursor = paddingStart(padding, main) + leftover * alignmentOf(alignment, main);

    const float crossAvailable = along(area, cross) - paddingTotal(padding, cross);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutChild& child = children[i];
        LayoutSlot& slot = slots[i];
        // An uncontrolled child keeps its own length inside a slot that may be longer through its
        // flexible share. A child of 50 in a slot of 80 with alignment 0.5 starts 15 in.
        const float ownMain = mainRule.control ? slotLength[i] : along(child.size, main);
        axisRef(slot.size, main) = ownMain;
        axisRef(slot.position, main) =
            cursor + (slotLength[i] - ownMain) * alignmentOf(alignment, main);
        cursor += slotLength[i] + spacing;

        const AxisSizes c = effective(child, cross, crossRule);
        float ownCross = along(child.size, cross);
        if (crossRule.control) {
            // The minimum wins in both cases, even when the child then sticks out of the
            // container; without expand the preferred size is the upper limit.
            ownCross = crossRule.expand ? std::max(c.min, crossAvailable)
                                        : std::max(c.min, std::min(c.preferred, crossAvailable));
        }
        axisRef(slot.size, cross) = ownCross;
        // Not held at 0 as on the main axis: a child 20 too large with alignment 0.5 sticks out by
        // 10 on both sides.
        axisRef(slot.position, cross) = paddingStart(padding, cross) +
                                        (crossAvailable - ownCross) * alignmentOf(alignment, cross);
    }
    return slots;
}

AxisSizes LinearLayout::sizes(const std::vector<LayoutChild>& children, Axis along) const {
    const AxisRule rule = along == Axis::Horizontal ? AxisRule{controlWidth, expandWidth}
                                                    : AxisRule{controlHeight, expandHeight};
    AxisSizes total;
    for (const LayoutChild& child : children) {
        const AxisSizes s = effective(child, along, rule);
        if (along == axis) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Padding and gaps are fixed room, so they raise the minimum and preferred sizes but not the
    // flexible share.
    const float extra =
        paddingTotal(padding, along) + (along == axis && !children.empty()
                                            ? spacing * static_cast<float>(children.size() - 1)
                                            : 0.0F);
    total.min += extra;
    total.preferred += extra;
    return total;
}

int GridLayout::columns(int count, float width) const {
    switch (constraint) {
        case GridConstraint::FixedColumns:
            return std::max(1, constraintCount);
        case GridConstraint::FixedRows: {
            const int rows = std::max(1, constraintCount);
            // Rounds up so the children fit in the given rows: 7 children in 3 rows need (7 + 2) /
            // 3 = 3 columns.
            return std::max(1, (count + rows - 1) / rows);
        }
        case GridConstraint::Flexible:
            break;
    }
    const float inner = width - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) {
        return std::max(1, count);
    }
    // A row of n cells has one spacing fewer than cells, hence the spacing added: 320 inside with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addition keeps a quotient rounded
    // just below a whole number from losing a column.
    return std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 0.001F)));
}

std::vector<LayoutSlot> GridLayout::arrange(int count, Vec2 area) const {
    std::vector<LayoutSlot> slots;
    if (count <= 0) {
        return slots;
    }
    // Columns beyond the child count are dropped, so the alignment moves the block really filled,
    // not one with empty columns at its end.
    const int cols = std::min(columns(count, area.x), count);
    const int rows = (count + cols - 1) / cols;
    const float blockWidth =
        static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    const float blockHeight =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = padding.left + (area.x - padding.left - padding.right - blockWidth) *
                                            alignmentOf(alignment, Axis::Horizontal);
    const float startY = padding.top + (area.y - padding.top - padding.bottom - blockHeight) *
                                           alignmentOf(alignment, Axis::Vertical);
    slots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int col = i % cols;
        const int row = i / cols;
        slots.push_back({{startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                          startY + static_cast<float>(row) * (cellSize.y + spacing.y)},
                         cellSize});
    }
    return slots;
}

AxisSizes GridLayout::sizes(int count, Axis along, float width) const {
    const int n = std::max(0, count);
    int cols = 1;
    if (along == Axis::Horizontal) {
        // The width is what the caller asks for, so a flexible grid can't derive its columns from
        // it and prefers a near square: 10 children give 4 columns.
        cols = constraint == GridConstraint::Flexible
                   ? std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))))
                   : columns(n, width);
    } else {
        cols = columns(n, width);
    }
    const int lines = along == Axis::Horizontal ? std::min(cols, std::max(n, 1))
                                                : (n + cols - 1) / std::max(cols, 1);
    const float cell = along == Axis::Horizontal ? cellSize.x : cellSize.y;
    const float gap = along == Axis::Horizontal ? spacing.x : spacing.y;
    const float body =
        lines > 0 ? static_cast<float>(lines) * cell + static_cast<float>(lines - 1) * gap : 0.0F;
    const float pad = paddingTotal(padding, along);
    // A flexible grid can wrap down to a single column, so one cell is its minimum width.
    const float minBody =
        along == Axis::Horizontal && constraint == GridConstraint::Flexible ? cell : body;
    return {pad + minBody, pad + body, 0};
}

}  // namespace quorva::ui
