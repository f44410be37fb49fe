/*
 * Makes a click on the connecting screen's button dispatch CLICK_EVENT, once init has run.
 */
#include "lobby/flow/ConnectingStateView.h"

#include "platform/ui/ClassRegistry.h"

namespace quorva::lobby {

void ConnectingStateView::init() {
    if (auto* b = ConnectButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CLICK_EVENT); });
    }
}

}  // namespace quorva::lobby
