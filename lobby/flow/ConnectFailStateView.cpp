#include "lobby/flow/ConnectFailStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

void ConnectFailStateView::Init() {
    if (auto* b = ContinueButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CONTINUE_CLICK); });
    }
    ShowErrorMessage(std::string(DEFAULT_TEXT));
}

void ConnectFailStateView::ShowErrorMessage(const std::string& errorMessage) {
    if (auto* t = ErrorText.get()) {
        t->setText(ui::escapeRichText(errorMessage));
    }
}

}  // namespace quorva::lobby
