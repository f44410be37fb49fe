/*
 * Raises CONTINUE_CLICK for the continue button and shows the error text with rich-text markup
 * escaped; a template lacking either control is tolerated.
 */
#include "lobby/flow/LoginErrorStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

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
