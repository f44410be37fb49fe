/*
 * Hooks the toggle's change event at creation, so the label keeps its template text until the
 * first change; a missing toggle, child or text component is passed over.
 */
#include "games/tienlen/views/mobile/ToggleButton.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"

namespace quorva::games::tienlen {

void ToggleButton::onCreate() {
    if (auto* toggle = getComponent<ui::Toggle>()) {
        toggle->onValueChanged.add([this](bool isOn) { ToggleText(isOn); });
    }
}

void ToggleButton::ToggleText(bool isOn) {
    engine::GameObject* label = gameObject().findChild("Label");
    if (auto* text = label ? label->getComponent<ui::Text>() : nullptr) {
        text->setText(isOn ? OnText : OffText);
    }
}

}  // namespace quorva::games::tienlen
