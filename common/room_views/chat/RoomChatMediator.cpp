/*
 * Carries typed chat lines from the view's two send events to the room state machine. The handlers
 * call roomStateMachine directly, so inject has to run before a line can be sent. The view has
 * already chosen between room and public by the text, which is why each handler passes its item on
 * unchanged.
 */
#include "common/room_views/chat/RoomChatMediator.h"

#include "platform/log/Log.h"

namespace quorva::common {

void RoomChatMediator::inject(ioc::Injector& injector) {
    roomStateMachine = injector.get<IRoomStateMachine>();
}

void RoomChatMediator::onRegister() {
    view().init();
    listen(view().viewDispatcher(), RoomChatView::CLICK_SEND_ROOM_CHAT_EVENT,
           [this](const protocol::ChatItem& item) { roomChatClick(item); });
    listen(view().viewDispatcher(), RoomChatView::CLICK_SEND_PUBLIC_CHAT_EVENT,
           [this](const protocol::ChatItem& item) { PublicChatClick(item); });
}

void RoomChatMediator::onRemove() {
    log::info("RoomChatMediator OnRemove");
}

void RoomChatMediator::roomChatClick(const protocol::ChatItem& item) {
    log::info("RoomChatMediator roomChatClick");
    roomStateMachine->Chat(item);
}

void RoomChatMediator::PublicChatClick(const protocol::ChatItem& item) {
    log::info("RoomChatMediator roomChatClick");
    roomStateMachine->Chat_Public(item);
}

}  // namespace quorva::common
