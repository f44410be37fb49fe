/*
 * Turns a press on the connect button into CLICK_EVENT, with one handler per view however often
 * init runs.
 */
#include "lobby/flow/web/ConnectStateView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

void ConnectStateView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void ConnectStateView::init() {
    auto* button = ConnectButton.get();
    // A missing button leaves bound_ false, so a later init can still bind it.
    if (bound_ || button == nullptr) {
        return;
    }
    bound_ = true;
    button->onClick.add([this] { viewDispatcher().dispatch(CLICK_EVENT); });
}

}  // namespace quorva::lobby::web
