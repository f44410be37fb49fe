#include "common/devscenes/TestResize3D.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {
namespace {

ui::RectTransform* parentRectOf(const engine::GameObject& object) {
    engine::GameObject* parent = object.parent();
    return parent ? parent->getComponent<ui::RectTransform>() : nullptr;
}

}  // namespace

void TestResize3D::onStart() {
    if (ui::RectTransform* parent = parentRectOf(gameObject())) {
        ParentRect = parent->rect();
    }
    Ratio = gameObject().localScale().x;
}

void TestResize3D::onFixedUpdate() {
    ui::RectTransform* parent = parentRectOf(gameObject());
    if (parent == nullptr || ParentRect.width == 0) {
        return;
    }
    const float s = parent->rect().width / ParentRect.width * Ratio;
    gameObject().setLocalScale({s, s, s});
}

}  // namespace quorva::common
