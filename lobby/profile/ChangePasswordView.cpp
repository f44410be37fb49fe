/*
 * Checks a password change and raises it as an event. Init wires the buttons; Submit reads both
 * inputs and either shows the first failed check or dispatches SUBMIT_CLICK with both passwords.
 * Separately, onUpdate watches for Tab and moves the selection.
 */
#include "lobby/profile/ChangePasswordView.h"

#include <algorithm>
#include <cctype>

#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {
namespace {

// Also true for an empty text, as all_of holds for an empty range. The unsigned char parameter is
// needed because isspace is undefined for negative values, which non-ASCII bytes can have as plain
// char.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ChangePasswordView::playClick() {
    if (soundModel) {
        soundModel->Play(std::string(common::SoundModel::SOUND_CLICK), false, 0);
    }
}

void ChangePasswordView::showError(std::string_view text) {
    if (auto* error = ErrorText.get()) {
        error->setText(std::string(text));
    }
}

void ChangePasswordView::Init() {
    // Kept for onUpdate, which asks for the current event system if this is null.
    system = ui::EventSystem::current();
    if (auto* submit = SubmitButton.get()) {
        submit->onClick.add([this] {
            playClick();
            Submit();
        });
    }
    for (auto* b : {BtnBG.get(), BtnCancel.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] {
                playClick();
                viewDispatcher().dispatch(CLOSE_CLICK);
            });
        }
    }
    showError("");
}

void ChangePasswordView::Submit() {
    // A missing input field reads as empty, so it ends in the check below.
    const std::string current =
        CurrentPasswordInputField.get() != nullptr ? CurrentPasswordInputField->text() : "";
    const std::string next =
        NewPasswordInputField.get() != nullptr ? NewPasswordInputField->text() : "";
    // The current password just has to be non-blank; the stricter rules apply to the new one, and
    // ValidatePassword supplies the reason in `message`.
    if (blank(current)) {
        showError(EMPTY_CURRENT);
        return;
    }
    std::string message;
    if (!common::UserHelper::ValidatePassword(next, message)) {
        showError(message);
        return;
    }
    showError("");
    protocol::PasswordItem item;
    item.Password_Current = current;
    item.Password_New = next;
    viewDispatcher().dispatch(SUBMIT_CLICK, item);
}

void ChangePasswordView::onUpdate() {
    auto* events = system != nullptr ? system : ui::EventSystem::current();
    if (events == nullptr || !events->keyDownThisFrame(ui::Key::Tab)) {
        return;
    }
    auto* selected = events->selected();
    auto* from = selected != nullptr ? selected->getComponent<ui::Selectable>() : nullptr;
    if (from == nullptr) {
        return;
    }
    auto* next = from->findSelectableOnDown();
    if (next == nullptr) {
        log::error("next nagivation element not found");
        return;
    }
    // The next element may be a button, so activation is limited to input fields; the selection
    // moves in both cases.
    if (auto* field = next->gameObject().getComponent<ui::InputField>()) {
        field->activate();
    }
    events->setSelected(&next->gameObject());
}

}  // namespace quorva::lobby
