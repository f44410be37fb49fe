/*
 * Turns a click on the close button into CLICK_CLOSE_EVENT on the view's own dispatcher.
 */
#include "lobby/roomlist/CreateRoomView.h"

#include "platform/engine/GameObject.h"

namespace quorva::lobby {

void CreateRoomView::init() {
    if (auto* b = closeButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CLICK_CLOSE_EVENT); });
    }
}

}  // namespace quorva::lobby
