/*
 * Start records where the panel rests; late updates then compare the keyboard's height ratio with
 * the one last applied. A new ratio above 0 raises the panel, while a ratio of 0 or the loss of
 * focus puts it back. currentKeyboardHeightRatio links these steps: 0 means the panel is at rest.
 */
#include "common/behaviours/InputfieldSlideScreen.h"

#include <cmath>
#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace quorva::common {

void InputfieldSlideScreen::remapReferences(const engine::CloneMap& map) {
    panel = map.map(panel);
    inputField = map.map(inputField);
    panelRectTrans = map.map(panelRectTrans);
}

void InputfieldSlideScreen::onStart() {
    // A panel set beforehand wins; the lookup by name is only the fallback.
    if (!panel && scene() != nullptr) {
        panel = scene()->find("Empty Object");
    }
    inputField = getComponent<ui::InputField>();
    if (inputField) {
        inputField->setHideMobileInput(true);
    }
    if (!panel) {
        return;
    }
    panelRectTrans = panel->getComponent<ui::RectTransform>();
    if (panelRectTrans) {
        panelOffsetMinOriginal = panelRectTrans->offsetMin();
    }
    originalPos = panel->localPosition();
}

float InputfieldSlideScreen::GetKeyboardHeightRatio() const {
    if (!keyboardHeightSource) {
        return 0;
    }
    try {
        const float ratio = keyboardHeightSource();
        // Negative, infinite and NaN readings count as no keyboard, so they cannot reach the
        // panel's position.
        return std::isfinite(ratio) && ratio > 0 ? ratio : 0;
    } catch (const std::exception& e) {
        log::info(std::string("InputfieldSlideScreen::GetKeyboardHeightRatio ") + e.what());
        return 0;
    }
}

void InputfieldSlideScreen::onLateUpdate() {
    if (!panel) {
        return;
    }
    if (inputField && inputField->isFocused()) {
        const float ratio = GetKeyboardHeightRatio();
        // The raise below adds to the current position, so without this return an unchanged ratio
        // would push the panel higher on every update.
        if (ratio == currentKeyboardHeightRatio) {
            return;
        }
        if (ratio == 0) {  // the keyboard went away while the field is still edited
            restore();
            return;
        }
        currentKeyboardHeightRatio = ratio;
        engine::Vector3 at = panel->localPosition();
        // A ratio of 0.4 on a default screen 1000 high adds 400 to y.
        at.y += ratio * ui::Canvas::defaultScreenSize().y;
        panel->setLocalPosition(at);
    } else if (currentKeyboardHeightRatio != 0) {
        restore();
    }
}

void InputfieldSlideScreen::restore() {
    // An offset equal to the recorded one means the panel is already back, so its position is left
    // alone.
    if (!panelRectTrans || panelRectTrans->offsetMin() != panelOffsetMinOriginal) {
        panel->setLocalPosition(originalPos);
    }
    currentKeyboardHeightRatio = 0;
}

}  // namespace quorva::common
