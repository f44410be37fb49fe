/*
 * Forwards a button click to the view's own dispatcher; without a button, init() does nothing.
 */
#include "common/room_views/screens/ChangeViewButtonView.h"

namespace quorva::common {

void ChangeViewButtonView::init() {
    if (auto* button = ChangeViewButton.get()) {
        button->onClick.add([this] { viewDispatcher().dispatch(CHANGE_VIEW_EVENT); });
    }
}

}  // namespace quorva::common
