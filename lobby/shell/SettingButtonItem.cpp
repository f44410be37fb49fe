/*
 * Shows a settings entry's name on a button, with rich-text markup escaped, and makes a click
 * report that entry.
 */
#include "lobby/shell/SettingButtonItem.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void SettingButtonItem::SetData(const common::SettingItem& item) {
    auto* button = mButton.get();
    if (button == nullptr) {
        return;
    }
    if (auto* text = button->gameObject().getComponentInChildren<ui::Text>(true)) {
        text->setText(ui::escapeRichText(item.Name));
    }
    // Dropped first, so filling the item again does not report twice.
    button->onClick.removeAll();
    button->onClick.add([this, item] {
        if (CallBackFunction) {
            CallBackFunction(item);
        }
    });
}

}  // namespace quorva::lobby
