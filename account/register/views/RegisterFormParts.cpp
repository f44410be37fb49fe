/*
 * Null-tolerant helpers for the registration forms: a missing element or sound model turns the
 * call into a no-op, so a template may leave out optional parts without checks in the views.
 */
#include "account/register/views/RegisterFormParts.h"

#include "common/context/EventNames.h"

namespace quorva::account::form {

std::string textOf(const engine::Ref<ui::InputField>& field) {
    // A missing field reads as empty text, which then goes through the caller's validation like
    // any other input.
    const auto* f = field.get();
    return f != nullptr ? f->text() : std::string();
}

void setText(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (auto* t = text.get()) {
        t->setText(value);
    }
}

void bind(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (auto* b = button.get()) {
        b->onClick.add(std::move(action));
    }
}

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.get()) {
        o->setActive(shown);
    }
}

void playClick(const std::shared_ptr<common::ISoundModel>& sound) {
    if (sound) {
        sound->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void success(const engine::Ref<ui::Text>& text, const engine::Ref<engine::GameObject>& panel,
             const std::string& message) {
    // The text is set before the panel appears, so it never opens with an earlier message.
    setText(text, message);
    show(panel, true);
}

void closeModule(ioc::EventDispatcher& context, std::shared_ptr<common::IMainStateMachine> MSM) {
    // MSM is taken by value: this call holds its own share, so the machine outlives whatever the
    // DESTROY event releases and can still be fired afterwards.
    context.dispatch(common::QRContextEvent::DESTROY);
    if (MSM) {
        MSM->ActionFire(common::MainTrigger::state_login);
    }
}

}  // namespace quorva::account::form
