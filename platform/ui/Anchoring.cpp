/*
 * Converts between a rectangle's anchors, pivot, position and size delta and its actual rectangle
 * or corner offsets. The offset setters rewrite size delta and position together, since both
 * describe the same two corners.
 */
#include "platform/ui/Anchoring.h"

namespace quorva::ui {
namespace {

Vec2 mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Vec2 Anchoring::size(Vec2 parentSize) const {
    return mul(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Rect Anchoring::rectIn(const Rect& parent) const {
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 anchorLow = parent.min() + mul(anchorMin, parentSize);
    const Vec2 anchorSpan = mul(anchorMax - anchorMin, parentSize);
    const Vec2 own = anchorSpan + sizeDelta;
    // With a parent 200 wide at 0, anchors 0.25 to 0.75, size delta 20, pivot 0.5 and position 0,
    // the span is 100, the width 120, the pivot lies at 100 and the left edge at 40.
    const Vec2 pivotPoint = anchorLow + mul(anchorSpan, pivot) + anchoredPosition;
    const Vec2 low = pivotPoint - mul(own, pivot);
    return {low.x, low.y, own.x, own.y};
}

Vec2 Anchoring::offsetMin() const {
    return anchoredPosition - mul(pivot, sizeDelta);
}

Vec2 Anchoring::offsetMax() const {
    return offsetMin() + sizeDelta;
}

void Anchoring::setOffsetMin(Vec2 value) {
    // Read first, because offsetMax() is derived from the size delta changed next.
    const Vec2 high = offsetMax();
    sizeDelta = high - value;
    anchoredPosition = value + mul(pivot, sizeDelta);
}

void Anchoring::setOffsetMax(Vec2 value) {
    const Vec2 low = offsetMin();
    sizeDelta = value - low;
    anchoredPosition = low + mul(pivot, sizeDelta);
}

// Inverts size(): a width of 120 over an anchor span of 100 stores 20.
void Anchoring::setSize(Axis axis, float value, Vec2 parentSize) {
    const float span = along(anchorMax, axis) - along(anchorMin, axis);
    axisRef(sizeDelta, axis) = value - span * along(parentSize, axis);
}

void Anchoring::fitAnchorsToCorners(Vec2 parentSize) {
    // An empty parent has no fractions to divide into, so nothing changes.
    if (parentSize.x == 0 || parentSize.y == 0) {
        return;
    }
    const Vec2 low = offsetMin();
    const Vec2 high = offsetMax();
    anchorMin = anchorMin + Vec2{low.x / parentSize.x, low.y / parentSize.y};
    anchorMax = anchorMax + Vec2{high.x / parentSize.x, high.y / parentSize.y};
    sizeDelta = {};
    anchoredPosition = {};
}

}  // namespace quorva::ui
