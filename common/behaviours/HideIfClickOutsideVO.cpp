/*
 * Compares the pointer with the panel's rectangle on each update and deactivates the panel on a
 * touch outside it.
 */
#include "common/behaviours/HideIfClickOutsideVO.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {

void HideIfClickOutsideVO::HideIfClickedOutside(engine::GameObject* target) {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (target == nullptr || events == nullptr || !target->activeSelf()) {
        return;
    }
    // The frames of press and release count too, so a tap is noticed even when the pointer is not
    // reported as held.
    const bool touching =
        events->pointerHeld() || events->pointerDownThisFrame() || events->pointerUpThisFrame();
    const auto* rect = target->getComponent<ui::RectTransform>();
    if (touching && rect != nullptr && !rect->containsScreenPoint(events->pointerPosition())) {
        target->setActive(false);
    }
}

}  // namespace quorva::common
