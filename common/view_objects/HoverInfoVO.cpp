/*
 * Switches one panel on and off from the pointer events and sets the caption separately, so
 * SetData never changes whether the panel is visible; each step does nothing when its reference is
 * unset.
 */
#include "common/view_objects/HoverInfoVO.h"

#include "platform/ui/RichText.h"

namespace quorva::common {

void HoverInfoVO::onCreate() {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(false);
    }
}

void HoverInfoVO::SetData(const std::string& msg) {
    if (auto* text = mText.get()) {
        // Escaping keeps markup characters in msg from being read as rich text tags.
        text->setText(ui::escapeRichText(msg));
    }
}

void HoverInfoVO::onPointerEnter(const ui::PointerEventData&) {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(true);
    }
}

void HoverInfoVO::onPointerExit(const ui::PointerEventData&) {
    if (auto* panel = PanelInfo.get()) {
        panel->setActive(false);
    }
}

}  // namespace quorva::common
