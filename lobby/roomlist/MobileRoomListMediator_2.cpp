/*
 * Connects the tiles screen to the room-list services. onRegister passes the models to the view,
 * initialises it and then listens to its three events. A join goes through the state machine, a
 * quick join goes out as an operation code on the dispatcher, and both end by removing the screen.
 */
#include "lobby/roomlist/MobileRoomListMediator_2.h"

#include <string>

#include "common/context/EventNames.h"
#include "lobby/roomlist/RoomListViewModel.h"
#include "platform/log/Log.h"
#include "protocol/shared/ServerCodes.h"

namespace quorva::lobby {

void MobileRoomListMediator_2::onRegister() {
    auto& v = view();
    // The view gets its models before init, so init can already use them.
    v.roomListModel = roomListModel;
    v.soundModel = soundModel;
    v.configModel = configModel;
    v.assetBundleModel = assetBundleModel;
    v.init();
    auto& own = v.viewDispatcher();
    listen(own, MobileRoomListView_2::CLICK_CLOSE_EVENT, [this] { OnClose(); });
    listen(own, MobileRoomListView_2::CLICK_JOIN_EVENT, [this](const ioc::Event& e) { OnJoin(e); });
    listen(own, MobileRoomListView_2::CLICK_QUICK_JOIN_EVENT,
           [this](const ioc::Event& e) { OnQuickJoin(e); });
}

void MobileRoomListMediator_2::removeScreen() {
    if (const auto* item = viewModel->PrefabItem(std::string(RoomListViewModel::RoomListPrefab));
        item != nullptr && item->Name) {
        dispatcher().dispatch(common::PrefabEvent::REMOVE, *item->Name);
    }
}

void MobileRoomListMediator_2::OnClose() {
    removeScreen();
}

void MobileRoomListMediator_2::OnJoin(const ioc::Event& evt) {
    // A payload that is not a RoomItem is ignored and the screen stays open.
    if (const auto* room = evt.dataAs<protocol::RoomItem>()) {
        stateMachine->JoinRoom(*room);
        removeScreen();
    }
}

void MobileRoomListMediator_2::OnQuickJoin(const ioc::Event& evt) {
    const auto* level = evt.dataAs<std::int32_t>();
    // The pointer is tested, not the number, so a level of 0 is still sent. The payload must be
    // exactly std::int32_t.
    if (level == nullptr) {
        log::error("MobileRoomListMediator_2:: a quick join needs an int level; nothing sent");
        return;
    }
    dispatcher().dispatch(static_cast<std::int32_t>(protocol::RoomListOperationCode::RoomJoinSmart),
                          *level);
    removeScreen();
}

}  // namespace quorva::lobby
