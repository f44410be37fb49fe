#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace quorva::ui {

// Views bind optional references as null pointers when a template leaves them out;
// these act on a present one and do nothing otherwise.
inline void show(engine::GameObject* object, bool on) {
    if (object != nullptr) {
        object->setActive(on);
    }
}

inline void show(Button* button, bool on) {
    if (button != nullptr) {
        button->gameObject().setActive(on);
    }
}

inline void setText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->setText(value);
    }
}

}  // namespace quorva::ui
