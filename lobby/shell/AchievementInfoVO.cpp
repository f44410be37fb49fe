/*
 * Switches one panel object from three places: Show turns it on, while the close handler added in
 * onCreate and the pointer check in each update turn it off.
 */
#include "lobby/shell/AchievementInfoVO.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace quorva::lobby {

void AchievementInfoVO::onCreate() {
    if (auto* b = BtnClose.get()) {
        b->onClick.add([this] {
            if (auto* p = panel.get()) {
                p->setActive(false);
            }
        });
    }
}

void AchievementInfoVO::Show() {
    if (auto* p = panel.get()) {
        p->setActive(true);
    }
}

void AchievementInfoVO::onUpdate() {
    const auto* events = ui::EventSystem::current();
    auto* p = panel.get();
    if (events == nullptr || p == nullptr || !events->pointerHeld() || !p->activeSelf()) {
        return;
    }
    // The test is on the pointer being held, not on the moment of the press, so dragging out of
    // the panel hides it too.
    const auto* rect = p->getComponent<ui::RectTransform>();
    if (rect != nullptr && !rect->containsScreenPoint(events->pointerPosition())) {
        p->setActive(false);
    }
}

}  // namespace quorva::lobby
