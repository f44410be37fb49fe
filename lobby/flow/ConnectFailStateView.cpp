#include "lobby/flow/ConnectFailStateView.h"

#include "platform/ui/ClassRegistry.h"
#include "platform/ui/RichText.h"

namespace quorva::lobby {

ConnectFailStateView::ConnectFailStateView(const ConnectFailStateView& other)
    : common::CloneableView<ConnectFailStateView>(other),
      ErrorText(other.ErrorText),
      ContinueButton(other.ContinueButton) {}

void ConnectFailStateView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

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
