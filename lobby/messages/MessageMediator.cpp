#include "lobby/messages/MessageMediator.h"

#include "common/context/EventNames.h"
#include "platform/log/Log.h"
#include "protocol/shared/UserItem.h"

namespace quorva::lobby {

namespace {
constexpr std::string_view kForwardJoin = "room_forward_join";
}  // namespace

void MessageMediator::onRegister() {
    listen(view().viewDispatcher(), MessageView::CLICK_JOIN_ROOM_EVENT,
           [this](const ioc::Event& e) { OnJoin(e); });
    listen(dispatcher(), common::MessageEvent::MESSAGE,
           [this](const ioc::Event& e) { OnErrorMessage(e); });
    view().soundModel = soundModel;
    view().Init();
}

void MessageMediator::onRemove() {
    log::info("MessageMediator::OnRemove:: ");
}

void MessageMediator::OnErrorMessage(const ioc::Event& evt) {
    if (const auto* item = evt.dataAs<common::MessageItem>()) {
        view().UpdateMessage(*item);
    }
}

void MessageMediator::OnJoin(const ioc::Event& evt) {
    log::info("MessageMediator:: Join Room");
    if (const auto* room = evt.dataAs<protocol::RoomItem>()) {
        dispatcher().dispatch(kForwardJoin, *room);
    }
}

}  // namespace quorva::lobby
