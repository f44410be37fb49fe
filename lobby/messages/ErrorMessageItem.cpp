#include "lobby/messages/ErrorMessageItem.h"

#include "platform/engine/IClock.h"
#include "platform/engine/Scene.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RectTransform.h"

namespace quorva::lobby {

ErrorMessageItem::ErrorMessageItem(const ErrorMessageItem& other)
    : engine::Component(other),
      cGroup(other.cGroup),
      imgBackground(other.imgBackground),
      txtMessage(other.txtMessage) {}

std::unique_ptr<engine::Component> ErrorMessageItem::clone() const {
    return std::make_unique<ErrorMessageItem>(*this);
}

void ErrorMessageItem::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void ErrorMessageItem::SetData(const std::string& msg) {
    auto* group = cGroup.get();
    if (group != nullptr) {
        tweener_->kill(group, false);
        group->setAlpha(1);
    }
    auto* text = txtMessage.get();
    if (text == nullptr) {
        return;
    }
    text->setText(msg);
    if (auto* background = imgBackground.get()) {
        if (auto* rect = background->gameObject().getComponent<ui::RectTransform>()) {
            rect->setSize(ui::Axis::Vertical, text->preferredHeight() + kBackgroundPadding);
        }
    }
}

void ErrorMessageItem::FadeOut(float duration) {
    if (auto* group = cGroup.get()) {
        tween::fade(*tweener_, *group, 0.0f, duration);
    }
}

void ErrorMessageItem::onUpdate() {
    if (auto* s = scene()) {
        tweener_->update(s->clock().deltaTime());
    }
}

}  // namespace quorva::lobby
