/*
 * Turns a press on the reconnect button into CLICK_EVENT, with one handler per view however often
 * init runs.
 */
#include "lobby/flow/web/DisconnectedStateView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby::web {

void DisconnectedStateView::remapReferences(const engine::CloneMap& map) {
    ui::ClassRegistry::global().remapFields(*this, map);
}

void DisconnectedStateView::init() {
    auto* button = ReconnectButton.get();
    // bound_ is set only once a button was found, so init may be repeated until one is there.
    if (bound_ || button == nullptr) {
        return;
    }
    bound_ = true;
    button->onClick.add([this] { viewDispatcher().dispatch(CLICK_EVENT); });
}

}  // namespace quorva::lobby::web
