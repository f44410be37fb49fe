/*
 * Flips a switch on a click and slides its dot; onUpdate() must run for the dot to move, since it
 * feeds the tweener its time.
 */
#include "lobby/shell/SettingSwitchItem.h"

#include "platform/engine/Scene.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void SettingSwitchItem::SetData(const common::SettingItem& item) {
    if (auto* name = mName.get()) {
        name->setText(ui::escapeRichText(item.Name));
    }
    auto* button = mButton.get();
    if (button == nullptr) {
        return;
    }
    button->onClick.removeAll();
    button->onClick.add([this, item] {
        // Without a callback the switch stays put, so it shows no state that nobody heard of.
        if (!CallBackFunction) {
            return;
        }
        SwitchValue = !SwitchValue;
        auto* dot = DotObj.get();
        auto* to = SwitchValue ? OnPosObj.get() : OffPosObj.get();
        if (dot != nullptr && to != nullptr) {
            // Ends a slide still under way, so two quick clicks leave one move.
            tweener_->complete(dot);
            tween::moveWorld(*tweener_, *dot, to->position(), kDotMove);
        }
        CallBackFunction(item);
    });
}

void SettingSwitchItem::onUpdate() {
    if (auto* s = scene()) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::lobby
