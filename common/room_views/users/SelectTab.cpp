/*
 * Each update polls for a fresh Tab press and, if this object holds the selection, passes it to
 * PrefabNext. The shared moment is written only once a move is certain, so an instance that is not
 * selected never holds up the one that is.
 */
#include "common/room_views/users/SelectTab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

namespace quorva::common {

double SelectTab::timeStatic = -1.0;

void SelectTab::onCreate() {
    system = ui::EventSystem::current();
}

void SelectTab::onUpdate() {
    auto* events = system != nullptr ? system : ui::EventSystem::current();
    auto* s = scene();
    if (events == nullptr || s == nullptr || !events->keyDownThisFrame(ui::Key::Tab)) {
        return;
    }
    const double now = s->clock().unscaledTime();
    // The guard stops the newly selected field from taking the same press in the same frame. A
    // move at 5.0 stores 5.1, so a press at 5.05 is dropped.
    if (!(timeStatic < now) || events->keyDownThisFrame(ui::Key::LeftShift)) {
        return;
    }
    auto* selected = events->selected();
    auto* selectable = selected != nullptr ? selected->getComponent<ui::Selectable>() : nullptr;
    auto* next = PrefabNext.get();
    if (selectable == nullptr || &selectable->gameObject() != &gameObject() || next == nullptr) {
        return;
    }
    timeStatic = now + kGuardSeconds;
    if (auto* field = next->getComponent<ui::InputField>()) {
        field->activate();
    }
    events->setSelected(next);
}

}  // namespace quorva::common
