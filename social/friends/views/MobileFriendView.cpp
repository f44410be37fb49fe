/*
 * Handles the window's buttons: both close buttons send the same event, and the zoom button moves
 * the panel directly.
 */
#include "social/friends/views/MobileFriendView.h"

namespace quorva::social {

void MobileFriendView::Init() {
    for (auto* b : {CloseButton.get(), CloseBackgroundButton.get()}) {
        if (b != nullptr) {
            b->onClick.add([this] { OnCloseButtonClick(); });
        }
    }
    if (auto* b = BtnZoomChat.get()) {
        b->onClick.add([this] { OnClickZoomChat(); });
    }
}

void MobileFriendView::OnCloseButtonClick() {
    viewDispatcher().dispatch(CLICK_ON_CLOSE_BUTTON);
}

void MobileFriendView::OnClickZoomChat() {
    // isZoom still holds the state before the press: false moves the edge to 0 and becomes true,
    // and the next press returns it to 455.
    setLeft(isZoom ? kNormalLeft : kZoomLeft);
    isZoom = !isZoom;
}

void MobileFriendView::ChangeSize(bool zoom) {
    setLeft(zoom ? kZoomLeft : kNormalLeft);
}

void MobileFriendView::setLeft(float left) {
    if (auto* panel = RightPanel.get()) {
        auto offset = panel->offsetMin();
        offset.x = left;
        panel->setOffsetMin(offset);
    }
}

}  // namespace quorva::social
