/*
 * Runs the registration form: it collects four inputs, validates them locally and raises a
 * RegisterItem for the mediator to send. Init must run first, since it binds the buttons and keeps
 * the event system that Tab navigation relies on. The mediator also sets the sound model and the
 * preferences service; both may be absent.
 */
#include "account/register/views/RegisterView.h"

#include "account/register/views/RegisterFormParts.h"
#include "common/validation/EmailHelper.h"
#include "common/validation/UserHelper.h"
#include "platform/log/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Selectable.h"

namespace quorva::account {

void RegisterView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RegisterView::Init() {
    system = engine::Ref<ui::EventSystem>(ui::EventSystem::current());
    clearErrors();
    form::bind(CloseButton, [this] { OnClose(); });
    form::bind(CloseButton_2, [this] { OnClose(); });
    form::bind(RegisterButton, [this] { OnRegister(); });
    form::bind(ResendActivationCodeButton, [this] { OnResendActivationCodeButton(); });
    form::show(successPanel, false);
}

void RegisterView::clearErrors() {
    // Loops over addresses, because a braced list of the references themselves would copy each
    // one.
    for (const auto* line : {&UsernameErrorText, &EmailErrorText, &PasswordErrorText, &ErrorText}) {
        form::setText(*line, "");
    }
}

void RegisterView::OnRegister() {
    form::playClick(soundModel);
    const std::string name = form::textOf(UsernameText);
    const std::string email = form::textOf(EmailText);
    const std::string password = form::textOf(PasswordInputField);
    const std::string confirm = form::textOf(ConfirmPasswordInputField);
    // Old messages go before the checks, so a field corrected since the last attempt does not keep
    // its error.
    clearErrors();
    std::string message;
    // Each failed check returns at once, so the shared message always belongs to the check that
    // failed. With a bad name and a bad address, only the name's line is filled.
    if (!common::UserHelper::ValidateUsername(name, message)) {
        form::setText(UsernameErrorText, message);
        return;
    }
    if (!common::EmailHelper::ValidateEmail(email, message)) {
        form::setText(EmailErrorText, message);
        return;
    }
    if (!common::UserHelper::ValidatePassword(password, message)) {
        form::setText(PasswordErrorText, message);
        return;
    }
    // The confirmation needs no validation of its own: the password has passed by now, and
    // equality carries that over.
    if (password != confirm) {
        form::setText(PasswordErrorText, std::string(PASSWORD_NOT_MATCH));
        return;
    }
    protocol::RegisterItem item;
    item.UserName = name;
    item.Email = email;
    item.Password = password;
    // Without the preferences service the item is still sent, with an empty identifier.
    item.DeviceUniqueIdentifier =
        PlayerPrefsService ? PlayerPrefsService->DeviceUniqueIdentifier() : std::string();
    form::setText(ErrorText, "");
    viewDispatcher().dispatch(CLICK_REGISTER_EVENT, item);
}

void RegisterView::OnResendActivationCodeButton() {
    form::playClick(soundModel);
    // Carries no address, unlike the event of the same name on the activation-code form.
    viewDispatcher().dispatch(CLICK_RESEND_ACTIVATION_CODE_EVENT);
}

void RegisterView::OnClose() {
    form::playClick(soundModel);
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void RegisterView::SuccessMessage(const std::string& successMessage) {
    form::success(SuccessText, successPanel, successMessage);
}

void RegisterView::ErrorMessage(const std::string& errorMessage) {
    form::setText(ErrorText, errorMessage);
}

void RegisterView::onUpdate() {
    // Falls back to the current event system when none existed at Init.
    ui::EventSystem* events = system ? system.get() : ui::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    if (events->keyDownThisFrame(ui::Key::Return)) {
        OnRegister();
    }
    if (events->keyDownThisFrame(ui::Key::Tab)) {
        nextField();
    }
}

void RegisterView::nextField() {
    ui::EventSystem* events = system.get();
    engine::GameObject* selected = events != nullptr ? events->selected() : nullptr;
    auto* current = selected != nullptr ? selected->getComponent<ui::Selectable>() : nullptr;
    // Covers three cases at once: no event system, nothing selected, or a selected object that is
    // not selectable. Past this point events cannot be null.
    if (current == nullptr) {
        return;
    }
    ui::Selectable* next = current->findSelectableOnDown();
    if (next == nullptr) {
        log::error("next nagivation element not found");
        return;
    }
    // Only input fields are activated for typing; a button reached by Tab is just selected.
    if (auto* field = dynamic_cast<ui::InputField*>(next)) {
        field->activate();
    }
    events->setSelected(&next->gameObject());
}

}  // namespace quorva::account
