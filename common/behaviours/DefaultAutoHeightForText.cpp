/*
 * Looks up the layout element and the "TxtLog" rectangle once at creation, then copies the height
 * on fixed updates; if either is missing, nothing is written.
 */
#include "common/behaviours/DefaultAutoHeightForText.h"

#include "platform/engine/GameObject.h"

namespace quorva::common {

void DefaultAutoHeightForText::onCreate() {
    le = getComponent<ui::LayoutElement>();
    if (engine::GameObject* log = gameObject().findDescendant("TxtLog")) {
        rectTransform = log->getComponent<ui::RectTransform>();
    }
}

void DefaultAutoHeightForText::UpdateLayoutElementHeight() {
    if (le && rectTransform) {
        le->preferredHeight = rectTransform->height();
    }
}

}  // namespace quorva::common
