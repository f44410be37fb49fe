/*
 * Links the message box to the context: message items from the dispatcher go down into the view,
 * and the room behind its action button comes back up as a join request. Both routes and the
 * view's own buttons are set up in onRegister.
 */
#include "lobby/messages/MessageMediator.h"

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

void MessageMediator::onRegister() {
    listen(view().viewDispatcher(), MessageView::CLICK_JOIN_ROOM_EVENT,
           [this](const protocol::RoomItem& room) { OnJoin(room); });
    listen(dispatcher(), common::MessageEvent::MESSAGE,
           [this](const common::MessageItem& item) { OnErrorMessage(item); });
    // May be null; the view checks it before each sound.
    view().soundModel = soundModel;
    view().Init();
}

void MessageMediator::onRemove() {
    log::info("MessageMediator::OnRemove:: ");
}

void MessageMediator::OnErrorMessage(const common::MessageItem& item) {
    view().UpdateMessage(item);
}

void MessageMediator::OnJoin(const protocol::RoomItem& room) {
    log::info("MessageMediator:: Join Room");
    dispatcher().dispatch(common::RoomEvent::FORWARD_JOIN, room);
}

}  // namespace quorva::lobby
