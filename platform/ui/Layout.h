#pragma once

#include <vector>

#include "platform/ui/Anchoring.h"

namespace quorva::ui {

// Layout sizes of one element along one axis.
struct AxisSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

// Where children sit when they do not fill the container: x and y fractions, (0, 0) = upper left.
struct Alignment {
    float x = 0;
    float y = 0;
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

// A child as the layout sees it: its sizes on both axes and its own current size.
struct LayoutChild {
    AxisSizes width;
    AxisSizes height;
    Vec2 size;
};

// A placed child: its rectangle's upper-left corner measured from the container's upper-left
// corner, x to the right and y downwards, and its size.
struct LayoutSlot {
    Vec2 position;
    Vec2 size;
    friend bool operator==(const LayoutSlot&, const LayoutSlot&) = default;
};

// A row (horizontal) or column (vertical) of children.
struct LinearLayout {
    Axis axis = Axis::Horizontal;
    Padding padding;
    float spacing = 0;
    Alignment alignment;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;

    std::vector<LayoutSlot> arrange(const std::vector<LayoutChild>& children, Vec2 area) const;
    // The group's own sizes, as a parent layout or a size fitter sees them.
    AxisSizes sizes(const std::vector<LayoutChild>& children, Axis along) const;
    friend bool operator==(const LinearLayout&, const LinearLayout&) = default;
};

// How a size fitter sizes its element along one axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

// Equal cells filled row by row from the upper left.
struct GridLayout {
    Padding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Alignment alignment;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;

    int columns(int count, float width) const;
    std::vector<LayoutSlot> arrange(int count, Vec2 area) const;
    AxisSizes sizes(int count, Axis along, float width) const;
    friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

}  // namespace quorva::ui
