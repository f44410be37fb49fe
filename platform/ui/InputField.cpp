#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace quorva::ui {

InputField::InputField() {
    listen();
}

InputField::InputField(const InputField& other)
    : Selectable(other),
      wiredValueChanged(other.wiredValueChanged),
      wiredEndEdit(other.wiredEndEdit),
      wiredSubmit(other.wiredSubmit),
      text_(other.text_),
      placeholder_(other.placeholder_),
      hideMobileInput_(other.hideMobileInput_) {
    entry_.setContentType(other.entry_.contentType());
    entry_.setCharacterLimit(other.entry_.characterLimit());
    entry_.setMultiLine(other.entry_.multiLine());
    entry_.setTextWithoutNotify(other.entry_.text());
    listen();
}

void InputField::listen() {
    entry_.valueChanged.add([this](const std::string& t) {
        blink_ = 0;
        show();
        wiredValueChanged.invoke(t);
    });
    entry_.endEdit.add([this](const std::string& t) { wiredEndEdit.invoke(t); });
    entry_.submit.add([this](const std::string& t) { wiredSubmit.invoke(t); });
}

void InputField::show() {
    if (Text* t = text_.get()) {
        t->setRichText(false);
        t->setText(entry_.shownText());
    }
    if (engine::GameObject* p = placeholder_.get()) {
        p->setActive(entry_.text().empty());
    }
}

void InputField::setTextComponent(Text* t) {
    text_ = t;
    show();
}

void InputField::setPlaceholder(engine::GameObject* p) {
    placeholder_ = p;
    show();
}

void InputField::activate() {
    if (!isInteractable()) {
        return;
    }
    if (EventSystem* es = EventSystem::current()) {
        es->setSelected(&gameObject());
    }
    entry_.focus();
}

void InputField::onPointerClick(const PointerEventData&) {
    activate();
}

void InputField::onSelect() {
    blink_ = 0;
    entry_.focus();
}

bool InputField::caretVisible() const {
    return entry_.focused() && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::onUpdate() {
    if (entry_.focused()) {
        if (const engine::Scene* s = scene()) {
            blink_ += s->clock().unscaledDeltaTime();
        }
    }
}

void InputField::onDeselect() {
    entry_.blur();
}

void InputField::remapReferences(const engine::CloneMap& map) {
    Selectable::remapReferences(map);
    wiredValueChanged.remap(map);
    wiredEndEdit.remap(map);
    wiredSubmit.remap(map);
    text_ = map.map(text_);
    placeholder_ = map.map(placeholder_);
}

}  // namespace quorva::ui
