/*
 * Shows a message on a background sized to its text and fades it out on request. FadeOut sets up
 * the fade and onUpdate advances it; SetData ends a running fade, so an item can be reused halfway
 * through one.
 */
#include "lobby/messages/ErrorMessageItem.h"

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"

namespace quorva::lobby {

void ErrorMessageItem::SetData(const std::string& msg) {
    auto* group = cGroup.get();
    if (group != nullptr) {
        // The old fade is ended before alpha returns to 1, or the next update would go on dimming
        // the new message.
        if (tweener_) {
            tweener_->kill(group, false);
        }
        group->setAlpha(1);
    }
    auto* text = txtMessage.get();
    if (text == nullptr) {
        return;
    }
    text->setText(msg);
    if (auto* background = imgBackground.get()) {
        if (auto* rect = background->gameObject().getComponent<ui::RectTransform>()) {
            // Measured after setText, so that the height belongs to the new message.
            rect->setSize(ui::Axis::Vertical, text->preferredHeight() + kBackgroundPadding);
        }
    }
}

void ErrorMessageItem::FadeOut(float duration) {
    if (auto* group = cGroup.get()) {
        // Created on the first fade; until then onUpdate has nothing to advance.
        if (!tweener_) {
            tweener_ = std::make_shared<tween::Tweener>();
        }
        tween::fade(*tweener_, *group, 0.0f, duration);
    }
}

void ErrorMessageItem::onUpdate() {
    if (auto* s = scene(); s != nullptr && tweener_) {
        // Advances by frame time, so without a scene the fade stands still.
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::lobby
