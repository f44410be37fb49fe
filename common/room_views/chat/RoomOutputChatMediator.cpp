/*
 * Joins two dispatchers: presses arrive on the view's own, new lines on the mediator's, from where
 * they go into the view's AddMessage.
 */
#include "common/room_views/chat/RoomOutputChatMediator.h"

#include "platform/log/Log.h"

namespace quorva::common {

void RoomOutputChatMediator::inject(ioc::Injector& injector) {
    roomStateMachine = injector.tryGet<IRoomStateMachine>();
}

void RoomOutputChatMediator::onRegister() {
    // Comes before the listeners so that the scroller has its data source by the time a first line
    // makes it reload.
    view().init();
    listen(view().viewDispatcher(), RoomOutputChatView::CLICK_EVENT,
           [this](const protocol::ChatItem& item) { onChatClick(item); });
    listen(dispatcher(), RoomOutputChatView::ROOM_CHAT,
           [this](const protocol::ChatItem& item) { onRoomChat(item); });
}

void RoomOutputChatMediator::onChatClick(const protocol::ChatItem& item) {
    log::info("RoomOutputChatMediator onChatClick, not sent: " + item.Text.value_or(""));
}

void RoomOutputChatMediator::onRoomChat(const protocol::ChatItem& item) {
    log::info("RoomOutputChatView onRoomChat :: " + item.Text.value_or(""));
    view().AddMessage(item);
}

}  // namespace quorva::common
