/*
 * Validates the typed user name and raises it as an event. The button and the Return key both lead
 * to Submit, which shows the validator's reason or clears the old error and dispatches the name.
 */
#include "lobby/profile/ChangeUserNameView.h"

#include "common/validation/UserHelper.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void ChangeUserNameView::Init() {
    if (auto* submit = SubmitButton.get()) {
        submit->onClick.add([this] {
            if (soundModel) {
                soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
            }
            Submit();
        });
    }
    ShowError("");
}

void ChangeUserNameView::ShowError(std::string_view text) {
    if (auto* error = ErrorText.get()) {
        error->setText(ui::escapeRichText(text));
    }
}

void ChangeUserNameView::Submit() {
    // A missing input gives an empty name, which is left to the validator.
    const std::string name = UserNameText.get() != nullptr ? UserNameText->text() : "";
    std::string message;
    if (!common::UserHelper::ValidateUsername(name, message)) {
        ShowError(message);
        return;
    }
    ShowError("");
    viewDispatcher().dispatch(SUBMIT_CLICK, name);
}

void ChangeUserNameView::onUpdate() {
    auto* events = ui::EventSystem::current();
    // Read whichever element has the focus; unlike the button, this way plays no click sound.
    if (events != nullptr && events->keyDownThisFrame(ui::Key::Return)) {
        Submit();
    }
}

}  // namespace quorva::lobby
