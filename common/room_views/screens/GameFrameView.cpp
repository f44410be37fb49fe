/*
 * Passes a button click on as the view's own event, if a button is set.
 */
#include "common/room_views/screens/GameFrameView.h"

namespace quorva::common {

void GameFrameView::init() {
    if (auto* button = changeViewButton.get()) {
        button->onClick.add([this] { viewDispatcher().dispatch(CHANGE_VIEW_EVENT); });
    }
}

}  // namespace quorva::common
