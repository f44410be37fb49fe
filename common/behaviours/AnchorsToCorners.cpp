/*
 * Turns the offsets of a rectangle into fractions of the parent's size, adds them to the anchors
 * and then clears the offsets.
 */
#include "common/behaviours/AnchorsToCorners.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
void AnchorsToCorners::FitAnchors() {
    auto* own = getComponent<ui::RectTransform>();
    ui::RectTransform* parent = ui::parentRectOf(gameObject());
    if (own == nullptr || parent == nullptr) {
        return;
    }
    ui::Vec2 size = parent->size();
    if (size.x == 0 || size.y == 0) {
        return;
    }
    ui::Vec2 offsetMin = own->offsetMin();
    ui::Vec2 offsetMax = own->offsetMax();
    ui::Vec2 anchorMin = own->anchorMin();
    ui::Vec2 anchorMax = own->anchorMax();
    // With a parent 200 wide, a left anchor of 0.5 and a left offset of -50 give 0.5 - 50 / 200 =
    // 0.25.
    own->setAnchorMin({anchorMin.x + offsetMin.x / size.x, anchorMin.y + offsetMin.y / size.y});
    own->setAnchorMax({anchorMax.x + offsetMax.x / size.x, anchorMax.y + offsetMax.y / size.y});
    own->setOffsetMax({0, 0});
    own->setOffsetMin({0, 0});
}

}  // namespace quorva::common
