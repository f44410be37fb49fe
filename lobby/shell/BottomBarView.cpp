/*
 * Passes button clicks on as events of the view's dispatcher and colours the private-chat marker.
 */
#include "lobby/shell/BottomBarView.h"

namespace quorva::lobby {

void BottomBarView::init() {
    if (auto* b = PrivateChatButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CLICK_PRIVATE_CHAT_EVENT); });
    }
    if (auto* b = FriendButton.get()) {
        b->onClick.add([this] { viewDispatcher().dispatch(CLICK_FRIEND_EVENT); });
    }
}

// Just the colour changes; a read state does not hide the marker.
void BottomBarView::PrivateChatNotification(bool isRead) {
    if (auto* marker = PrivateChatImgNoti.get()) {
        marker->setColor(isRead ? White : Orange);
    }
}

}  // namespace quorva::lobby
