#include "lobby/flow/LoginErrorStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

LoginErrorStateView::LoginErrorStateView(const LoginErrorStateView& other)
    : common::CloneableView<LoginErrorStateView>(other),
      ErrorText(other.ErrorText),
      ContinueButton(other.ContinueButton) {}

void LoginErrorStateView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void LoginErrorStateView::Init() {
    if (auto* b = ContinueButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CONTINUE_CLICK); });
    }
}

void LoginErrorStateView::ShowErrorMessage(const std::string& errorMessage) {
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(errorMessage));
    }
}

}  // namespace quorva::lobby
