/*
 * Runs the form that asks for an activation code again. A click or the Return key leads to one
 * handler, which validates the typed address and raises it on the view's dispatcher for the
 * mediator; the outcome comes back through SuccessMessage or ErrorMessage.
 */
#include "account/register/views/RegisterActivationCodeView.h"

#include "account/register/views/RegisterFormParts.h"
#include "common/validation/EmailHelper.h"
#include "platform/ui/ClassRegistry.h"

namespace quorva::account {

void RegisterActivationCodeView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

// Call once per view: each call adds another set of click handlers, and a second set would raise
// every request twice.
void RegisterActivationCodeView::Init() {
    form::bind(CloseButton, [this] { OnClose(); });
    form::bind(CloseButton_2, [this] { OnClose(); });
    form::bind(ResendActivationCodeButton, [this] { OnResendActivationCodeButton(); });
    form::show(successPanel, false);
}

void RegisterActivationCodeView::OnResendActivationCodeButton() {
    form::playClick(soundModel);
    const std::string email = form::textOf(EmailText);
    std::string message;
    // On failure the validator's own message is shown and no event leaves the view.
    if (!common::EmailHelper::ValidateEmail(email, message)) {
        form::setText(ErrorText, message);
        return;
    }
    // Cleared before the dispatch, so that a refusal written while the event is being handled is
    // not wiped.
    form::setText(ErrorText, "");
    viewDispatcher().dispatch(CLICK_RESEND_ACTIVATION_CODE_EVENT, email);
}

void RegisterActivationCodeView::OnClose() {
    form::playClick(soundModel);
    viewDispatcher().dispatch(CLICK_CLOSE_EVENT);
}

void RegisterActivationCodeView::SuccessMessage(const std::string& successMessage) {
    form::success(SuccessText, successPanel, successMessage);
}

void RegisterActivationCodeView::ErrorMessage(const std::string& errorMessage) {
    form::setText(ErrorText, errorMessage);
}

void RegisterActivationCodeView::onUpdate() {
    const ui::EventSystem* events = ui::EventSystem::current();
    if (events != nullptr && events->keyDownThisFrame(ui::Key::Return)) {
        OnResendActivationCodeButton();
    }
}

}  // namespace quorva::account
