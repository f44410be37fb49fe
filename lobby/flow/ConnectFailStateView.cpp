/*
 * Fills the failure screen's sentence and reason line, and turns a click on Continue into an
 * event.
 */
#include "lobby/flow/ConnectFailStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

// Resets both lines, so it must run before a caller sets its own sentence or reason.
void ConnectFailStateView::Init() {
    if (auto* b = ContinueButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CONTINUE_CLICK); });
    }
    ShowErrorMessage(std::string(DEFAULT_TEXT));
    ShowReason({});
}

void ConnectFailStateView::ShowReason(const std::string& reason) {
    if (auto* t = ReasonText.get()) {
        // Escaped, so that mark-up characters in the reason show as plain text.
        t->setText(ui::escapeRichText(reason));
        t->gameObject().setActive(!reason.empty());
    }
}

void ConnectFailStateView::ShowErrorMessage(const std::string& errorMessage) {
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(errorMessage));
    }
}

}  // namespace quorva::lobby
