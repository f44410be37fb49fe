#pragma once

#include "platform/ui/Geometry.h"

namespace quorva::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline float& axisRef(Vec2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
inline float along(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

// The placement of a rectangle inside its parent's rectangle. Anchors are fractions of the parent
// rectangle; the pivot is a fraction of the own rectangle; the anchored position places the pivot
// relative to the anchor reference point; the size delta is the own size minus the anchor span.
// Offsets are the distances of the own corners from the anchor corners.
struct Anchoring {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // The own rectangle in the coordinates in which `parent` is given.
    Rect rectIn(const Rect& parent) const;
    Vec2 size(Vec2 parentSize) const;

    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    // Each keeps the opposite corner where it is.
    void setOffsetMin(Vec2 value);
    void setOffsetMax(Vec2 value);

    // Changes the size along one axis keeping the anchors and the pivot's place.
    void setSize(Axis axis, float value, Vec2 parentSize);
    // Moves the anchors onto the own corners and zeroes the offsets; the rectangle stays put.
    void fitAnchorsToCorners(Vec2 parentSize);
};

}  // namespace quorva::ui
