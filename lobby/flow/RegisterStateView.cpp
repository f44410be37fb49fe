/*
 * Sends the three typed fields of a registration form out as one event when the button is pressed,
 * and writes an error message back into the form.
 */
#include "lobby/flow/RegisterStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"
#include "protocol/shared/AccountItems.h"

namespace quorva::lobby {
namespace {

std::string textOf(const engine::Ref<ui::InputField>& field) {
    const auto* f = field.get();
    return f != nullptr ? f->text() : std::string();
}

}  // namespace

void RegisterStateView::Init() {
    if (auto* b = RegisterButton.get()) {
        // Each call adds another handler, so Init runs once per view; a second call would make one
        // press dispatch twice.
        b->onClick.add([this] { OnRegisterClick(); });
    }
}

void RegisterStateView::OnRegisterClick() {
    protocol::RegisterItem item;
    item.UserName = textOf(Username);
    item.Password = textOf(Password);
    item.ConfirmPassword = textOf(ConfirmPassword);
    // The texts go out as typed: empty fields and differing passwords are dispatched too, and a
    // missing field reads as empty.
    viewDispatcher().dispatch(REGISTER_EVENT, item);
}

void RegisterStateView::ShowErrorMessage(const std::string& errorMessage) {
    if (auto* t = ErrorText.get()) {
        // Escaped so that markup characters in the message are shown and not interpreted.
        t->setText(ui::escapeRichText(errorMessage));
    }
}

}  // namespace quorva::lobby
