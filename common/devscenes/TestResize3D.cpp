/*
 * Rescales from the width and x scale stored at start, not from the current scale, so repeated
 * steps do not compound.
 */
#include "common/devscenes/TestResize3D.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
void TestResize3D::onStart() {
    if (ui::RectTransform* parent = ui::parentRectOf(gameObject())) {
        ParentRect = parent->rect();
    }
    Ratio = gameObject().localScale().x;
}

void TestResize3D::onFixedUpdate() {
    ui::RectTransform* parent = ui::parentRectOf(gameObject());
    if (parent == nullptr || ParentRect.width == 0) {
        return;
    }
    // Start width 400 and scale 2 with a parent now 600 wide give 600 / 400 * 2 = 3 on each axis.
    const float s = parent->rect().width / ParentRect.width * Ratio;
    gameObject().setLocalScale({s, s, s});
}

}  // namespace quorva::common
