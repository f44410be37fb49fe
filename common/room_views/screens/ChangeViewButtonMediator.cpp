/*
 * Relays the button view's event to the shared OpenViewSwitcher(), with the listener in place
 * before init() wires the button.
 */
#include "common/room_views/screens/ChangeViewButtonMediator.h"

#include "common/room_views/screens/GameFrameMediator.h"

namespace quorva::common {

void ChangeViewButtonMediator::onRegister() {
    listen(view().viewDispatcher(), ChangeViewButtonView::CHANGE_VIEW_EVENT,
           [this] { OpenViewSwitcher(dispatcher()); });
    view().init();
}

}  // namespace quorva::common
