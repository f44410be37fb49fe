/*
 * Connects the chat output view to the room's models and to the shared dispatcher. onRegister
 * hands over the models, starts the view and then subscribes in both directions: clicks on the
 * view's own dispatcher are turned into shared events, and shared chat events become calls on the
 * view. Handlers check the payload type before using it, so an event with the wrong data is
 * dropped instead of being acted on.
 */
#include "common/room_views/chat/OutputChatMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "platform/log/Log.h"

namespace quorva::common {
namespace {

// Events that carry no payload: anything else is refused.
bool noPayload(const ioc::Event& evt, std::string_view where) {
    // A bool payload is let through as well, but its value is not used.
    if (evt.hasData() && evt.dataAs<bool>() == nullptr) {
        log::warning(std::string(where) + " ignored: unexpected data");
        return false;
    }
    return true;
}

}  // namespace

void OutputChatMediator::inject(ioc::Injector& injector) {
    // The chat model is asked for with get, while the others use tryGet and may be null; that is
    // why the user and config models are tested before use.
    roomChatModel = injector.get<IRoomChatModel>();
    userModel = injector.tryGet<IMainUserModel>();
    roomSoundModel = injector.tryGet<ISoundModel>();
    ConfigModel = injector.tryGet<IConfigModel>();
    AssetBundleModel = injector.tryGet<ui::SpriteSource>();
}

void OutputChatMediator::onRegister() {
    auto& v = view();
    v.roomChatModel = roomChatModel;
    v.userModel = userModel;
    v.roomSoundModel = roomSoundModel;
    v.ImageConfigItem = ConfigModel ? ConfigModel->ImageConfig() : nullptr;
    v.AssetBundle = AssetBundleModel;
    // Comes after the fields are set, so the view starts with its models in place, and before the
    // listeners, which therefore miss anything raised during Init.
    v.Init();
    auto& own = v.viewDispatcher();
    listen(own, OutputChatView::CLICK_AVATAR_EVENT,
           [this](const ioc::Event& e) { ShowRoomUserInfo(e); });
    listen(own, OutputChatView::CLICK_JOIN_EVENT,
           [this](const ioc::Event& e) { OnJoinRoomView(e); });
    listen(own, OutputChatView::CLICK_SERVER_CLEAR_EVENT,
           [this](const ioc::Event&) { OnServerClearChat(); });
    listen(dispatcher(), RoomChatEvent::RECEIVE_CHAT,
           [this](const ioc::Event& e) { ReceiveChat(e); });
    listen(dispatcher(), RoomChatEvent::TRIGGER_FREEZE,
           [this](const ioc::Event& e) { OnTriggerFreeze(e); });
    listen(dispatcher(), RoomChatEvent::ROOM_CHAT_UPDATE_USER,
           [this](const ioc::Event& e) { UpdateUser(e); });
}

void OutputChatMediator::ShowRoomUserInfo(const ioc::Event& evt) {
    const auto* user = evt.dataAs<protocol::UserItem>();
    if (user == nullptr) {
        return;
    }
    const auto me = userModel ? userModel->UserItem() : nullptr;
    const std::string key = user->UserKey.value_or("");
    // A click on the user's own avatar raises the event without data, and any other carries the
    // key. If the user is "u1", clicking "u1" sends no payload and clicking "u2" sends "u2".
    if (me && me->UserKey && *me->UserKey == key) {
        dispatcher().dispatch(UserEvent::SHOW_USER_INFO);
        return;
    }
    dispatcher().dispatch(UserEvent::SHOW_USER_INFO, key);
}

void OutputChatMediator::OnJoinRoomView(const ioc::Event& evt) {
    const auto* room = evt.dataAs<protocol::RoomItem>();
    if (room == nullptr) {
        return;
    }
    // A fresh item with just the id and type keeps the other room details stored in the chat line
    // out of the join request.
    protocol::RoomItem join;
    join.RoomID = room->RoomID;
    join.RoomType = room->RoomType;
    dispatcher().dispatch(RoomEvent::FORWARD_JOIN, join);
}

void OutputChatMediator::OnServerClearChat() {
    dispatcher().dispatch(SecurityEvent::CLEAR_ROOM_CHAT);
}

void OutputChatMediator::ReceiveChat(const ioc::Event& evt) {
    const auto* item = evt.dataAs<protocol::ChatItem>();
    if (item == nullptr) {
        log::warning("OutputChatMediator::ReceiveChat ignored: not a chat line");
        return;
    }
    log::info("OutputChatMediator::ReceiveChat " + item->Text.value_or(""));
    // The payload serves as a type check here; AddMessage takes no argument, so the line itself is
    // not passed to the view by this call.
    view().AddMessage();
}

void OutputChatMediator::OnTriggerFreeze(const ioc::Event& evt) {
    if (noPayload(evt, "OutputChatMediator::OnTriggerFreeze")) {
        view().TriggerFreeze();
    }
}

// Redraws the list so that lines already shown can pick up changed user details.
void OutputChatMediator::UpdateUser(const ioc::Event& evt) {
    if (noPayload(evt, "OutputChatMediator::UpdateUser")) {
        view().RefreshChatList();
    }
}

}  // namespace quorva::common
