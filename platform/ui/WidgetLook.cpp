/*
 * Works out which visual state a control is in from its Selectable and the current event system,
 * then paints that state's look on an image and a label. refresh() compares the state with shown_,
 * the last one painted, and calls show() only when they differ. setStyle() and remapReferences()
 * empty shown_, which makes the next refresh() paint again.
 */
#include "platform/ui/WidgetLook.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace quorva::ui {
namespace {

// Walks up the parents from inner, so an object counts as within itself; a null inner gives false.
bool within(const engine::GameObject* inner, const engine::GameObject& outer) {
    for (const engine::GameObject* o = inner; o != nullptr; o = o->parent()) {
        if (o == &outer) {
            return true;
        }
    }
    return false;
}

}  // namespace

void WidgetLook::setStyle(const WidgetStyle& style, std::array<SpritePtr, kVisualStates> sprites,
                          std::optional<TextLook> text) {
    style_ = style;
    sprites_ = std::move(sprites);
    text_ = std::move(text);
    shown_.reset();
}

Image* WidgetLook::graphic() const {
    if (Image* i = graphic_.get()) {
        return i;
    }
    return gameObject().getComponent<Image>();
}

VisualState WidgetLook::state() const {
    const engine::GameObject& self = gameObject();
    // The checks run in order of precedence: a disabled control under a press is Disabled, and a
    // selected one under a press is Pressed.
    if (const auto* s = self.getComponent<Selectable>(); s != nullptr && !s->isInteractable()) {
        return VisualState::Disabled;
    }
    const EventSystem* es = EventSystem::current();
    if (es == nullptr) {
        return VisualState::Normal;
    }
    if (within(es->pressedOn(), self)) {
        return VisualState::Pressed;
    }
    // Selection must be this very object, while press and hover also count when they land on a
    // descendant such as the label.
    if (es->selected() == &self) {
        return VisualState::Focused;
    }
    return within(es->hovered(), self) ? VisualState::Hover : VisualState::Normal;
}

void WidgetLook::refresh() {
    const VisualState s = state();
    if (shown_ != s) {
        show(s);
    }
}

void WidgetLook::show(VisualState s) {
    shown_ = s;
    const auto i = static_cast<std::size_t>(s);
    const StateLook& look = style_.states[i];
    if (Image* image = graphic()) {
        if (sprites_[i]) {
            image->setSprite(sprites_[i]);
        }
        image->setType(style_.sliced ? ImageType::Sliced : ImageType::Simple);
        image->setColor(look.color);
    }
    if (Text* label = label_.get()) {
        if (text_) {
            label->style().font = text_->font;
            label->setFontSize(text_->size);
            label->setFontStyle(text_->style);
        }
        label->setColor(look.text);
    }
}

void WidgetLook::remapReferences(const engine::CloneMap& map) {
    graphic_ = map.map(graphic_);
    label_ = map.map(label_);
    shown_.reset();
}

}  // namespace quorva::ui
