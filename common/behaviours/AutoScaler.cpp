/*
 * Remembers the object's own scale at start, then multiplies it on fixed updates by the parent's
 * current size over ParentRect.
 */
#include "common/behaviours/AutoScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
void AutoScaler::SetParentRect() {
    if (ui::RectTransform* parent = ui::parentRectOf(gameObject())) {
        ParentRect = parent->size();
    }
}

void AutoScaler::onStart() {
    engine::Vector3 scale = gameObject().localScale();
    Ratio = {scale.x, scale.y};
}

void AutoScaler::onFixedUpdate() {
    ui::RectTransform* parent = ui::parentRectOf(gameObject());
    if (parent == nullptr || ParentRect.x == 0 || ParentRect.y == 0) {
        return;
    }
    ui::Vec2 size = parent->size();
    // A parent grown from 100 to 150 wide turns a Ratio.x of 2 into a scale of 3.
    gameObject().setLocalScale(
        {size.x / ParentRect.x * Ratio.x, size.y / ParentRect.y * Ratio.y, 0.0f});
}

}  // namespace quorva::common
