/*
 * Turns a click into calls: the wired ones first, then the onClick listeners.
 */
#include "platform/ui/Button.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace quorva::ui {

Button::Button(const Button& other)
    : Selectable(other), wired(other.wired), target_(other.target_) {}

Image* Button::targetImage() const {
    if (Image* t = target_.get()) {
        return t;
    }
    return gameObject().getComponent<Image>();
}

void Button::press() {
    if (!isInteractable()) {
        return;
    }
    // Interactability is checked once, above, so a wired call that turns it off does not stop
    // onClick in the same press.
    wired.invoke({});
    onClick();
}

void Button::onPointerClick(const PointerEventData&) {
    press();
}

void Button::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wired.remap(map);
    target_ = map.map(target_);
}

}  // namespace quorva::ui
