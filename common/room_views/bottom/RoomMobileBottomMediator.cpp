/*
 * Links the room's bottom bar to the chat, sound, settings and user models. Button events arrive
 * on the view's own dispatcher, chat lines and show or hide requests on the context's dispatcher.
 * An incoming line goes through ReceiveChat and has to pass Previews before the bar shows it.
 * Clicking the chat button asks for the chat screen and clears the notice.
 */
#include "common/room_views/bottom/RoomMobileBottomMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

void RoomMobileBottomMediator::inject(ioc::Injector& injector) {
    // A model that is not bound leaves a null pointer, so each use below checks for it and has its
    // own fallback.
    iViewModel = injector.tryGet<IViewModel>();
    roomChatModel = injector.tryGet<IRoomChatModel>();
    soundModel = injector.tryGet<ISoundModel>();
    mainUserModel = injector.tryGet<IMainUserModel>();
    settingModel = injector.tryGet<ISettingModel>();
}

void RoomMobileBottomMediator::onRegister() {
    using V = RoomMobileBottomView;
    view().Init();
    auto& own = view().viewDispatcher();
    listen(own, V::ONCLICK_ROOM_CHAT, [this] { OnClickRoomChat(); });
    listen(own, V::ONCLICK_FRIEND, [this] { OnClickFriend(); });
    listen(own, V::ONCLICK_PRIVATE_CHAT, [] {});
    // Bare keys: other data is logged as ignored.
    listen(dispatcher(), RoomChatEvent::RECEIVE_CHAT.key(),
           [this](const ioc::Event& e) { ReceiveChat(e); });
    listen(dispatcher(), V::CLOSE_ROOMCHAT_NOTI, [this] { view().RoomChatNoti(false); });
    listen(dispatcher(), V::SHOW_ROOM_BOTTON.key(), [this](const ioc::Event& e) {
        // Data of another type gives null here; the bar then stays as it is and only a warning is
        // written.
        if (const auto* on = e.dataAs<bool>()) {
            view().Show(*on);
        } else {
            log::warning("RoomMobileBottomMediator:: show_room_botton ignored: not a boolean");
        }
    });
}

void RoomMobileBottomMediator::OnClickRoomChat() {
    log::info("OnClickRoomChat");
    const std::string name(GameViewModel::UserListAndChatPrefab);
    // Without a view model, or when it has no such item, no screen is requested, but the click
    // sound and the clearing of the notice below still follow.
    if (protocol::PrefabItem* item = iViewModel ? iViewModel->PrefabItem(name) : nullptr) {
        dispatcher().dispatch(PrefabEvent::ADD_ITEM, *item);
    } else {
        log::warning("RoomMobileBottomMediator:: the active view has no " + name);
    }
    if (soundModel) {
        soundModel->Play(std::string(SoundModel::SOUND_CLICK), false, 0);
    }
    view().RoomChatNoti(false);
}

void RoomMobileBottomMediator::OnClickFriend() {
    log::info("OnClickFriend");
    // The request is wrapped for another module: the item carries the target module, the name of
    // the event to raise there and the screen to add.
    dispatcher().dispatch(QRContextEvent::DISPATCH_TO,
                          ModuleEventItem{FRIEND_MODULE, std::string(PrefabEvent::ADD.name()),
                                          std::string(FRIEND_PREFAB)});
}

// The fallbacks differ: without a setting model nothing is previewed, while without a chat model
// public and system lines both pass. With public chat off and system chat on, a Public line is
// refused and a System line passes; other types ignore both switches.
bool RoomMobileBottomMediator::Previews(const protocol::ChatItem& line) const {
    if (!settingModel || !settingModel->IsRoomChat() || settingModel->OnShowRoomChatView()) {
        return false;
    }
    const auto me = mainUserModel ? mainUserModel->UserItem() : nullptr;
    // The user's own lines are not previewed. If either key is missing, the line counts as someone
    // else's.
    if (me && me->UserKey && line.FromUserKey && *line.FromUserKey == *me->UserKey) {
        return false;
    }
    const bool publicOn = !roomChatModel || roomChatModel->IsReceivePublicChat();
    const bool systemOn = !roomChatModel || roomChatModel->IsReceiveSystemChat();
    if (line.Type == protocol::ChatTypeCode::Public && !publicOn) {
        return false;
    }
    return !(line.Type == protocol::ChatTypeCode::System && !systemOn);
}

void RoomMobileBottomMediator::ReceiveChat(const ioc::Event& evt) {
    const auto* line = evt.dataAs<protocol::ChatItem>();
    if (line == nullptr) {
        log::warning("RoomMobileBottomMediator::ReceiveChat ignored: not a chat line");
        return;
    }
    if (!Previews(*line)) {
        return;
    }
    view().AddMsg(*line);
    // Within this class the notice is cleared again by the chat button or by CLOSE_ROOMCHAT_NOTI.
    view().RoomChatNoti(true);
}

}  // namespace quorva::common
