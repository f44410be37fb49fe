/*
 * Runs the form that requests a new password by mail address. The view does not contact the
 * server: it checks the input and raises an event, and the mediator later calls back with the text
 * to show.
 */
#include "account/register/views/RegisterForgetPasswordView.h"

#include "account/register/views/RegisterFormParts.h"
#include "common/validation/EmailHelper.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {

void RegisterForgetPasswordView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void RegisterForgetPasswordView::Init() {
    form::bind(CloseButton, [this] { OnClose(); });
    form::bind(CloseButton_2, [this] { OnClose(); });
    form::bind(SendForgetPasswordButton, [this] { OnSendForgetPasswordButton(); });
    // The panel starts hidden whatever the template has set, and only SuccessMessage shows it.
    form::show(successPanel, false);
}

// Shared by the button and the Return key, so both play the click and pass the same check. An
// address that fails stops here with its message in ErrorText; one that passes clears the old
// message first, then goes out with the event.
void RegisterForgetPasswordView::OnSendForgetPasswordButton() {
    form::playClick(soundModel);
    const std::string email = form::textOf(EmailText);
    std::string message;
    if (!common::EmailHelper::ValidateEmail(email, message)) {
        form::setText(ErrorText, message);
        return;
    }
    form::setText(ErrorText, "");
    viewDispatcher().dispatch(CLICK_SEND_PASSWORD_EVENT, email);
}

void RegisterForgetPasswordView::OnClose() {
    form::playClick(soundModel);
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void RegisterForgetPasswordView::SuccessMessage(const std::string& successMessage) {
    form::success(SuccessText, successPanel, successMessage);
}

void RegisterForgetPasswordView::ErrorMessage(const std::string& errorMessage) {
    form::setText(ErrorText, errorMessage);
}

void RegisterForgetPasswordView::onUpdate() {
    const ui::EventSystem* events = ui::EventSystem::current();
    // Tests for the frame in which the key goes down, so holding Return sends one request and not
    // one per frame.
    if (events != nullptr && events->keyDownThisFrame(ui::Key::Return)) {
        OnSendForgetPasswordButton();
    }
}

}  // namespace quorva::account
