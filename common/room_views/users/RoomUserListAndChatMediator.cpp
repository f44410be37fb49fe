/*
 * Runs the panel that frames the user list and the chat, which are separate prefabs added and
 * removed by event. onRegister prepares the view, marks the room chat as shown, attaches its
 * listeners and only then asks for the two prefabs; onRemove undoes the prefabs and the mark. The
 * close button just requests the panel's removal, so the clean-up has one place, whatever removed
 * the panel.
 */
#include "common/room_views/users/RoomUserListAndChatMediator.h"

#include <string>

#include "common/context/EventNames.h"
#include "common/rooms/RoomEvent.h"
#include "common/views/ViewModel.h"
#include "platform/log/Log.h"

namespace quorva::common {

// Everything here is optional: a missing settings model skips the chat mark, and the view copes
// with a missing sound model or window metrics.
void RoomUserListAndChatMediator::inject(ioc::Injector& injector) {
    roomStateMachine = injector.tryGet<IRoomStateMachine>();
    soundModel = injector.tryGet<ISoundModel>();
    settingModel = injector.tryGet<ISettingModel>();
    androidWindow = injector.tryGet<IAndroidWindowMetrics>();
}

void RoomUserListAndChatMediator::onRegister() {
    log::info("RoomUserListAndChatMediator OnRegister");
    auto& v = view();
    // Handed over before Init, so the view's buttons have their sound from the first press.
    v.soundModel = soundModel;
    v.androidWindow = androidWindow;
    v.Init();
    if (settingModel) {
        settingModel->OnShowRoomChatView(true);
    }
    listen(v.viewDispatcher(), RoomUserListAndChatView::CLICK_CLOSE_EVENT, [this] {
        log::info("RoomUserListAndChatView OnCloseEvent");
        dispatcher().dispatch(PrefabEvent::REMOVE,
                              std::string(GameViewModel::UserListAndChatPrefab));
    });
    // Heard on the mediator's own dispatcher, not the view's, so the request can come from outside
    // this panel, though its key is declared in the panel's view.
    listen(dispatcher(), RoomUserListAndChatView::SHOW_PLAYER_INFO, [this] {
        dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::RoomUserInfoPrefab));
    });
    listen(dispatcher(), RoomChatEvent::ROOM_CHAT_MOVE_UP.key(), [] {});
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::UserListPrefab));
    dispatcher().dispatch(PrefabEvent::ADD, std::string(GameViewModel::ChatPrefab));
}

void RoomUserListAndChatMediator::onRemove() {
    // The list and the chat were opened for this panel: they leave with it,
    // however it is removed (its close button, the player's own room gift).
    for (const auto name : {GameViewModel::UserListPrefab, GameViewModel::ChatPrefab}) {
        dispatcher().dispatch(PrefabEvent::REMOVE, std::string(name));
    }
    // Takes back the mark set in onRegister; without this the chat would still count as shown
    // after the panel is gone.
    if (settingModel) {
        settingModel->OnShowRoomChatView(false);
    }
    log::info("RoomUserListAndChatMediator OnRemove");
}

}  // namespace quorva::common
