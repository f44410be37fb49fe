#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace quorva::games::texas {

// Writers of a view's element references; a missing element is skipped.

inline void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (auto* o = object.get()) {
        o->setActive(on);
    }
}

template <class C>
void show(const engine::Ref<C>& component, bool on) {
    if (auto* c = component.get()) {
        c->gameObject().setActive(on);
    }
}

template <class C>
void showAll(const std::vector<engine::Ref<C>>& parts, bool on) {
    for (const auto& part : parts) {
        show(part, on);
    }
}

inline void write(const engine::Ref<ui::Text>& label, const std::string& text) {
    if (auto* t = label.get()) {
        t->setText(text);
    }
}

// Keeps the control out of keyboard and pad navigation.
inline void noNavigation(ui::Selectable* control) {
    if (control != nullptr) {
        control->setNavigation(ui::NavigationMode::None);
    }
}

}  // namespace quorva::games::texas
