/*
 * Relays a single event without data: onRegister listens on the view's own dispatcher, and
 * ChangeCategory raises CHANGE_CATEGORY on the mediator's.
 */
#include "common/room_views/chat/RoomChatChangeCatagoryMediator.h"

namespace quorva::common {

void RoomChatChangeCatagoryMediator::onRegister() {
    view().init();
    listen(view().viewDispatcher(), RoomChatChangeCategoryView::CHANGE_CATEGORY_CLICKED,
           [this] { ChangeCategory(); });
}

void RoomChatChangeCatagoryMediator::ChangeCategory() {
    dispatcher().dispatch(CHANGE_CATEGORY);
}

}  // namespace quorva::common
